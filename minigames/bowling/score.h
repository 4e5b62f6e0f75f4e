#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/scene_static.h"
#include "engine/ui/label.h"

namespace minigames {
class Match;
}

namespace bowling {

class ball;
class PinBehaviour;
class ScoreBoard;

/// Takes a roll from the count of its pins, through the score board, to the setting up of the next.
class score : public engine::Component {
public:
    // The states of `scoreAnim`.
    static constexpr const char* kStrike = "Strike";
    static constexpr const char* kSpare = "Spare";
    static constexpr const char* kNice = "Nice";

    /// The present roll has been scored.
    static inline engine::SceneStatic<bool> scoreCalculated{false};
    /// A pin has fallen since then.
    static inline engine::SceneStatic<bool> shouldRecalculate{false};

    engine::Ref<minigames::Match> match;
    engine::Ref<engine::Label> playerScoreTxt;
    engine::Ref<engine::Label> frameTxt;
    engine::Ref<engine::Label> rollTxt;
    engine::Ref<ScoreBoard> scoreBoard;
    engine::Ref<engine::Animator> scoreAnim;
    engine::Refs<PinBehaviour> pinBehaviours;
    engine::Ref<bowling::ball> ball;
    std::function<void()> ResetPlayerTimer;

    // The Arabic words are already shaped and in display order.
    std::string frameArabic = "\uFEAD\uFEED\uFEA9";
    std::string rollArabic = "\uFE94\uFED4\uFEDF";
    std::string frameEnglish = "Frame";
    std::string rollEnglish = "Roll";

    /// The seconds that the pins get to settle.
    float timer = 5;
    /// The pins are settling, and will be counted.
    bool active = false;

    /// Scores the roll with the pins as they stand.
    void CalcResult();
    void UpdateRollAndFrameUI();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Celebrate();
    void ShowBoard(bool restart);
    void SetUpNextRoll();

    /// What is left of `timer`.
    float deltaTime = 0;
};

}  // namespace bowling
