#pragma once

#include "chess/app/matchmaking/room_screen.h"
#include "chess/app/session/game_kinds.h"

namespace ReDuzur {

/// Finds a stranger who wants the same bet and clock rule, and seats a bot when nobody comes.
/// The room's master decides; the other client follows its events.
class MatchmakingUI : public RoomScreen {
public:
    void Activate() override;
    void OnShow() override;
    void OnBackKeyPressed() override;
    void OnBackButtonClicked();
    void OnNetworkDisconnected() override;
    static void ExitGame();
    /// How strong a bot this player gets.
    static GameDifficulty DifficultyFor(int matchesPlayed, int matchesWon);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnConnectedToRelay() override;
    void OnJoinRoomSuccessful() override;
    void OnPlayerEnteredRelayRoom(int actor) override;
    void OnPlayerLeftRelayRoom() override;
    void PrepareGame() override;

    void CreateRoom();
    /// Makes `step` the one thing that the screen is waiting for.
    void Begin(Routine step);
    Routine CountDownToBots();
    Routine AnnounceMatchAfterPause();
    Routine RevealBots(wire::IntArray bots);
    void StartGameWithBots();
    void OnBotsAdded(int sender, const wire::IntArray& bots);
    void DismissBots();

    /// Seconds until a bot is seated.
    int timer = 0;
    Job step_;
    bool areBotsRevealed_ = false;
};

}  // namespace ReDuzur
