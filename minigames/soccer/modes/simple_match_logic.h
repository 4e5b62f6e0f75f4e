#pragma once

#include <array>

#include "minigames/soccer/goal/area.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// A shoot-out: the player and the computer take turns to shoot from the same spot and to keep goal.
class SimpleMatchLogic : public engine::Component {
public:
    Ref<engine::Label> textCountGoalMe, textCountGoalAI, textLevelShootAI, textCountTurn, textResult;
    Ref<Object> panelResult;
    /// Shots for each side.
    int maxTurn = 5;
    // By the computer's level.
    std::array<float, 4> _curveLevels{0, 0.4f, 0.8f, 1};
    std::array<float, 4> _difficultyShootLevels{0, 0.4f, 0.8f, 1};

    int CountGoalMe() const { return _countGoalMe; }
    int CountGoalAi() const { return _countGoalAI; }

    void NextTurn();
    void Reset();
    void DoShootAI();
    void EventShootFinish(bool isGoal, Area area);
    void Finalize();
    /// `val` is 0..1.
    void OnChange_ShootAILevel(float val);
    void OnClick_RestartGame();

private:
    void OnStart() override;
    bool IsPlayersShot() const { return _count % 2 == 0; }
    int Pair() const { return _count / 2; }
    void ShowGoals();

    /// Shots taken.
    int _count = 0;
    int _countGoalMe = 0, _countGoalAI = 0;
    float _curveLevel = 0, _difficultyShootLevel = 0;
};

}  // namespace SoccerStrike
