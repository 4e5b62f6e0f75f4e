#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/image.h"
#include "minigames/block/rules/game_mode.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

class Timer;

/// What the play window has around the board: the time bar, the pause button and the out-of-moves alert.
class GamePlayUI : public Singleton<GamePlayUI> {
public:
    engine::Ref<engine::Object> alertWindow;
    engine::Sound alertSound;
    /// Hidden until it has a timer to show.
    engine::Ref<engine::Object> timeBar;
    engine::Ref<engine::Image> timeBarFill;
    GameOverReason currentGameOverReson = GameOverReason::OUT_OF_MOVES;

    void ShowTimeBar(engine::Ref<Timer> timer);
    /// Leads to the play controller's OnGameOver; when no move is left, by way of the alert.
    engine::Routine ShowRescueScreen(GameOverReason reason);
    void OnPauseButtonPressed();

private:
    void OnFrame() override;

    engine::Ref<Timer> shownTimer_;
};

}  // namespace BlockBuilder
