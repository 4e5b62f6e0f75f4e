#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/scene_static.h"
#include "engine/ui/label.h"

namespace minigames {
class Match;
}

namespace bowling {

/// The sheet of marks and totals that is shown after each roll.
class ScoreBoard : public engine::Component {
public:
    static inline engine::SceneStatic<bool> isScoreBoardActive{false};

    engine::Ref<minigames::Match> match;
    /// One for each roll slot.
    engine::Refs<engine::Label> rollsTxts;
    /// One for each frame.
    engine::Refs<engine::Label> scoresTxts;
    engine::Ref<engine::Object> newGameBtn;
    engine::Ref<engine::Object> nextRollBtn;
    engine::Ref<engine::Object> closeBtn;
    /// Whether the next roll follows, or the board only corrects the last one.
    bool shouldRestart = false;
    std::function<void()> SceneRestart;
    std::function<void()> UpdateRollAndFramesUI;

    /// Shows the player's game for a while, and then calls `onFinish`. The final board stays, and ends
    /// the match.
    void ShowScore(std::function<void()> onFinish);
    void LoadNextRoll();
    void Close();

private:
    void OnEnable() override { *isScoreBoardActive = true; }
    void OnDisable() override { *isScoreBoardActive = false; }
    void WriteSheet();

    std::function<void()> OnFinishShowingScore;
};

}  // namespace bowling
