#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "minigames/soccer/shot/data_shoot_ai.h"
#include "minigames/soccer/shot/shoot.h"
#include "minigames/soccer/support/my_multi_selection.h"

namespace SoccerStrike {

/// The half of the goal that a computer shot goes for.
enum class Direction { Left, Right, Both };

/// A shooter that can also kick by itself, steering the ball along a curve to a point of the goal.
class ShootAI : public Shoot {
public:
    /// The lowest that a shot's middle or end may be, and the highest middle.
    static constexpr float kLowestHeight = 0.145f;
    static constexpr float kHighestMiddle = 4.3f;

    static inline Ref<ShootAI> shareAI;
    /// Carries the sideways bend of each computer shot.
    static inline engine::Event<float> EventChangeCurveRange;

    bool willBeShootByUser = true;
    Direction _shootDirection = Direction::Both;
    /// Both 0..1: how much a shot bends at least, and how near to the post it arrives.
    float _curveLevel = 0, _difficulty = 0.5f;
    /// Spaces the points of a path.
    engine::Ease easeType = engine::Ease::InOutCubic;
    /// The share of the widest bend that a shot at the post may take outwards, from nearest to furthest.
    engine::Curve _animationCurve = engine::Curve::Linear();
    std::vector<DataShootAI> dataShootAI = DataShootAI::DefaultTable();
    Ref<MyMultiSelection> _multiSelection;
    /// Set on the tuning panel; no path reads them.
    float yEnd = 2.36f, yMiddle = 2.8f;

    /// The range of the last shot's bend.
    float _maxLeft = 0, _maxRight = 0;
    /// Every sample of the last curve, from the goal to the ball.
    std::vector<Vec3> _debugPath;
    // Read-outs of the steering.
    float _remainTimeToNextPointZ = 0, yVelocityTarget = 0, angleZY = 0;
    bool _isDown = false;

    void shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }
    void shoot(Direction shootDirection, float curveLevel, float difficulty);
    /// The points to steer for, goal end first. Never empty.
    std::vector<Vec3> createPath(Direction direction, float curveLevel, float difficulty, Vec3 ballPostion);
    /// Where the Bézier curve of `points`, cut into `slide` + 1 straight pieces, first falls below depth `z`;
    /// the origin if it never does.
    static Vec3 findPointInPathAtZ(engine::Ease ease, std::span<const Vec3> points, int slide, float z);

    using Shoot::reset;
    void reset(float x, float z) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    float DrawBend(float curveLevel, float xEnd, float depth);
    void MarkPath();
    void Steer();

    std::vector<Vec3> _ballPath;
    /// The point that the ball heads for.
    int _index = 0;
    bool _isShootByAI = false;
};

}  // namespace SoccerStrike
