#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ludo/framework/auto_singleton_manager.h"
#include "ludo/gameplay/rules/records.h"

namespace engine {
class Label;
}

namespace qo::ludo::ui {
class InvalidSessionPopup;
}

namespace qo::ludo::gameplay {

/// Why an online game cannot be got back into.
enum class LostConnection {
    /// The room service refused the way back, or could not be reached.
    RejoinRefused,
    /// The connection stayed lost for longer than the room keeps a seat.
    SeatRunOut,
};

/// The layer over the table: the balance, the way to the finish window, and the ways out of a match.
class GamePlayUiManager : public AutoSingletonManager<GamePlayUiManager> {
public:
    engine::Ref<ui::InvalidSessionPopup> invalidSessionPopup;
    engine::Ref<engine::Label> livesText;
    engine::Ref<engine::Label> coinsCountText;
    engine::Ref<engine::Object> leavingGamePopup;
    engine::Ref<engine::Label> leavingGameText;
    engine::Ref<engine::Object> kickOutWindow;
    engine::Ref<engine::Label> kickOutText;
    /// Says that the game could not be got back into, and why.
    engine::Ref<engine::Object> lostConnectionWindow;
    engine::Ref<engine::Label> lostConnectionText;
    float lostConnectionNoticeSeconds = 8;

    /// Shows the finish window after a moment. `winners` is the whole ranking.
    void OnGameComplete(std::vector<int> winners);
    /// Gives up the seat and goes back to the menu or, in a tournament, to the host.
    void LeaveGame(bool finishWindow);
    /// Tells the local player why they were dropped, and waits for a tap.
    void LeaveTheGame(AbortReason abortReason);
    void KickOutWindowExit();
    /// Says that the connection to the game is lost for good, and leaves at a tap or after a while.
    void LeaveForLostConnection(LostConnection cause);
    void LostConnectionWindowExit();
    /// Tells the same, and leaves by itself.
    engine::Routine LeaveRoutine(AbortReason abortReason);
    void Exit();
    void LoadMainScene();
    void OnAbandonedGame(int actorNo, AbortReason reason);

    void UpdateCoinCount();
    void UpdateCoins(std::int64_t amount);
    void UpdateCrystalCount();
    /// "999", "1K", "1M".
    static std::string ConvertNumber(int num);

    void ShowGameMenu();
    void ShowSettingsScreen();
    void ActivateInvalidSessionPopup();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    static void LeaveVoiceRoom(std::function<void()> onFinish);
    /// Does nothing before the game's end, or a second time.
    void ShowFinishWindow();
    engine::Routine RestartMusic();
    engine::Routine ExitWhenFlushed();

    std::vector<int> _unshownRanking;
    bool _isLeaving = false;
    bool _hasLeftVoiceRoom = false;
};

}  // namespace qo::ludo::gameplay
