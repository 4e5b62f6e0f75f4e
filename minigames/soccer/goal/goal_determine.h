#pragma once

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "minigames/soccer/goal/area.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// A box of the world with its sides along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
};

/// Watches a kicked ball and raises the shot's one result.
class GoalDetermine : public engine::Component {
public:
    static inline Ref<GoalDetermine> share;
    static inline GoalEvent EventFinishShoot;

    // The limits of the goal: the posts' x, the bar's y, and the z of the goal line and the back of the net.
    Vec3 _pointLeft, _pointRight, _pointUp, _pointDown, _pointBack;
    Bounds _areaTop, _areaCornerLeft, _areaCornerRight, _areaLeft, _areaRight;
    Ref<engine::SpriteRenderer> _effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight;
    /// Shown while the areas flash.
    Ref<Object> BonusScores;
    Ref<Object> _poleLeft, _poleRight;
    /// Marks where a goal went in.
    Ref<engine::SpriteRenderer> _goalSuccessTemplate;
    engine::Sprite _centerNormal, _centerCritical;

    void eventShoot();
    /// Gives up a running check without a result.
    void reset() { _goalCheck = false; }
    void hitPole(Area poleArea, Vec3 contactPoint);
    void setGoalSuccesIcon(Area area, Vec3 position);
    /// Lights the bonus areas up for a moment, with their values.
    void FlashAreas();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void WatchInFrontOfGoal();
    /// Adds this frame to a miss timer, and calls the miss when that has run out.
    void CountTowardsMiss(float& seconds);
    bool IsInGoal(Vec3 point) const;
    Area AreaAt(Vec3 point) const;
    void ScoreGoal();
    void LightAreas(bool lit, float alpha);

    Ref<engine::Body> _ball;
    bool _goalCheck = false;
    Area _poleArea = Area::None;
    Vec3 _contactPointWithPole;
    Vec3 _posPrev, _posCur;
    // Seconds that the ball has been behind the line but outside the goal, not advancing, and astray.
    float _count1 = 0, _count2 = 0, _count3 = 0;
    engine::Tween flash_;
};

}  // namespace SoccerStrike
