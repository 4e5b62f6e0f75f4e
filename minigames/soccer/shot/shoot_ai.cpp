/*
 * Adds computer shots to the player's ball: shoot draws a random curve between the goal and the
 * ball, and Steer follows it frame by frame. createPath combines an arc seen from the side, an
 * arrival point across the goal and a sideways bend into three Bézier control points, then samples
 * them. The path is stored from the goal end, so `_index` starts at the last entry, nearest the
 * ball, and counts down. When it drops below 0, steering ends and the ball flies on by itself.
 */
#include "minigames/soccer/shot/shoot_ai.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"
#include "minigames/soccer/wall/wall.h"

namespace SoccerStrike {
namespace {

using engine::Clamp01;
using engine::Lerp;
using engine::Random;

constexpr int kSlides = 10;
/// From here on the ball flies freely.
constexpr float kReleaseZ = -3;
constexpr float kWidestArrival = 3.45f;
constexpr float kHardestArrival = 3.3f;
constexpr float kHighestOpenArrival = 2.8f;
constexpr float kWidestBend = 3.5f;
/// A shot that arrives this wide has its outward bend limited in full.
constexpr float kPostX = 3.4f;
constexpr float kNearestDepth = 16.5f;
constexpr float kFreeBendDepth = 32;
/// A long shot peaks this far from the ball, to clear the wall.
constexpr float kLongShotPeakDistance = 11;

Vec3 BezierPoint(std::span<const Vec3> controlPoints, float share) {
    std::vector<Vec3> points(controlPoints.begin(), controlPoints.end());
    // Each pass blends neighbours in place and drops the last point, until one is left. Three
    // control points take two passes, which makes the curve quadratic.
    for (; points.size() > 1; points.pop_back()) {
        for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = Lerp(points[i], points[i + 1], share);
    }
    return points.at(0);
}

std::vector<Vec3> SampleCurve(engine::Ease ease, std::span<const Vec3> points, int slide) {
    std::vector<Vec3> samples;
    // Both ends are included, so a `slide` of 10 gives 12 samples, 1/11 apart before easing.
    for (int step = 0; step <= slide + 1; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(slide + 1);
        samples.push_back(BezierPoint(points, engine::Eased(ease, share)));
    }
    return samples;
}

/// The rise of a shot as seen from the side.
struct Arc {
    // The height of the middle control point, which the curve itself does not reach: with 4.3
    // here, an end at 1 and a ball at 0.16, it is only 2.44 high at a share of one half.
    float yMid;
    float yEnd;
    float zMid;
};

Arc DrawArcOverWall(const DataShootAI& heights, float ballZ) {
    const float yMid = Random().Range(heights._yMid_Min, heights._yMid_Max);
    // The higher the middle, the lower the arrival. In the default row for 16.5, a middle of 3.45
    // is halfway between 2.6 and 4.3, so the arrival lies between about 1.12 and 1.58.
    const float share = engine::InverseLerp(heights._yMid_Min, heights._yMid_Max, yMid);
    const float lowest = Lerp(heights._yEnd_Min_When_Mid_Min, heights._yEnd_Min_When_Mid_Max, share);
    const float highest = Lerp(heights._yEnd_Max_When_Mid_Min, heights._yEnd_Max_When_Mid_Max, share);
    // z is negative, so the smaller value is the one nearer the ball: from -30 the middle is at
    // -19, and from -20 at -10.
    return {yMid, Random().Range(lowest, highest), std::min(ballZ + kLongShotPeakDistance, ballZ / 2)};
}

Arc DrawOpenArc(float ballZ) {
    return {Random().Range(ShootAI::kLowestHeight, ShootAI::kHighestMiddle),
            Random().Range(ShootAI::kLowestHeight, kHighestOpenArrival), ballZ / 2};
}

}  // namespace

void ShootAI::OnCreate() {
    Shoot::OnCreate();
    shareAI = this;
}

void ShootAI::reset(float x, float z) {
    Shoot::reset(x, z);
    // Otherwise the last turn's path would go on steering the newly placed ball.
    _isShootByAI = false;
}

void ShootAI::OnFrame() {
    if (GoalKeeperHorizontalFly::share->IsAIControl() && willBeShootByUser) {
        Shoot::OnFrame();
    } else if (_isShooting && _isShootByAI) {
        Steer();
    }
}

void ShootAI::shoot(Direction shootDirection, float curveLevel, float difficulty) {
    EventShoot.Raise();
    _isShootByAI = true;
    _ballPath = createPath(shootDirection, curveLevel, difficulty, GetObject().Position());
    _index = static_cast<int>(_ballPath.size()) - 1;
    MarkPath();
}

void ShootAI::MarkPath() {
    _multiSelection->count = static_cast<int>(_ballPath.size());
    // The list is emptied as it is handed over, so no destroyed marker stays in it.
    for (const Ref<Object>& marker : std::exchange(_multiSelection->_gos, {})) marker->Destroy();
    for (const Vec3& point : _ballPath) {
        const Ref<Object> marker = _multiSelection->GetObject().AddChild("PathPoint");
        marker->SetPosition(point);
        _multiSelection->_gos.push_back(marker);
    }
}

std::vector<Vec3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty,
                                      Vec3 ballPostion) {
    if (direction == Direction::Both) direction = Random().Chance(0.5f) ? Direction::Left : Direction::Right;

    const float distance = glm::length(Vec2{ballPostion.x, ballPostion.z});
    // Without a Wall in the scene this is false, and the shot takes its heights from the table, as
    // it does over a wall.
    const bool isOpen = Wall::share && !Wall::share->IsWall();
    const Arc arc = isOpen ? DrawOpenArc(ballPostion.z)
                           : DrawArcOverWall(DataShootAI::At(dataShootAI, distance), ballPostion.z);

    const float side = direction == Direction::Right ? 1 : -1;
    // Difficulty raises the inner end of the range: 0.5 draws from 1.65 to 3.45, and 1 from 3.3 to
    // 3.45.
    const float xEnd = side * Random().Range(Clamp01(difficulty) * kHardestArrival, kWidestArrival);
    const float bend = DrawBend(curveLevel, xEnd, std::abs(ballPostion.z));
    EventChangeCurveRange.Raise(bend);

    const Vec3 controlPoints[] = {
        {xEnd, arc.yEnd, 0}, {(ballPostion.x + xEnd) / 2 + bend, arc.yMid, arc.zMid}, ballPostion};
    _debugPath = SampleCurve(easeType, controlPoints, kSlides);

    // The path begins with this point, so it is not empty even if no sample lies beyond the
    // control limit.
    std::vector<Vec3> path{findPointInPathAtZ(easeType, controlPoints, kSlides, kReleaseZ)};
    std::ranges::copy_if(_debugPath, std::back_inserter(path),
                         [this](Vec3 point) { return point.z < -_ballControlLimit; });
    // The last sample is the ball's own place.
    if (path.size() > 1) path.pop_back();
    return path;
}

float ShootAI::DrawBend(float curveLevel, float xEnd, float depth) {
    float outwardBend = kWidestBend;
    // Up to this depth the outward bend is scaled by the curve, read at 0 for a depth of 16.5 and
    // at 1 for 32.
    if (depth <= kFreeBendDepth) {
        outwardBend *=
            Clamp01(_animationCurve.At((depth - kNearestDepth) / (kFreeBendDepth - kNearestDepth)));
    }
    // The wider the arrival, the further the limit moves from 3.5 to `outwardBend`: if that is
    // 1.4, an arrival at 1.7 allows 2.45.
    _maxRight = Lerp(kWidestBend, outwardBend, xEnd / kPostX);
    _maxLeft = -Lerp(kWidestBend, outwardBend, xEnd / -kPostX);

    const float widest = Random().Chance(0.5f) ? _maxLeft : _maxRight;
    // Level 1 keeps the bend within 5 percent of the limit, while level 0 allows from none up to
    // the limit.
    return Random().Range(Clamp01(curveLevel) * 0.95f * widest, widest);
}

Vec3 ShootAI::findPointInPathAtZ(engine::Ease ease, std::span<const Vec3> points, int slide, float z) {
    const std::vector<Vec3> samples = SampleCurve(ease, points, slide);
    // Samples run from the goal towards the ball, so this finds the first one beyond `z`. The one
    // before it, if there is one, lies on the near side, and the result is blended between the
    // two.
    const auto below = std::ranges::find_if(samples, [z](Vec3 sample) { return sample.z < z; });
    if (below == samples.end()) return {};
    if (below == samples.begin()) return *below;
    return Lerp(below[-1], *below, engine::InverseLerp(below[-1].z, below->z, z));
}

void ShootAI::Steer() {
    // Passed points are skipped in a loop, as one frame can carry the ball over more than one.
    const Vec3 ball = GetObject().Position();
    while (_index >= 0 && ball.z > _ballPath[_index].z) --_index;
    if (_index < 0) {
        _isShootByAI = false;
        return;
    }

    const Vec3 target = _ballPath[_index];
    const Vec3 way = _ballParent->ToLocal(target) - GetObject().LocalPosition();
    const Vec3 velocity = LocalVelocity();
    // A point that is not ahead of the ball gives no direction to steer in.
    if (way.z <= 1e-3f) return SetLocalVelocity({velocity.x, velocity.y, _zVelocity});

    // Scales the way so that its forward part equals the shot's speed: (1, 0.5, 4) at speed 20
    // gives (5, 2.5, 20).
    const Vec3 wanted = way * (_zVelocity / way.z);
    // Compares with the previous target, so it must come before that is overwritten.
    _isDown = wanted.y < yVelocityTarget;
    yVelocityTarget = wanted.y;
    angleZY = glm::degrees(std::atan2(way.y, way.z));

    // A ball at rest takes the wanted velocity at once.
    _remainTimeToNextPointZ = velocity.z > 1e-3f ? std::abs(target.z - ball.z) / velocity.z : 1;
    // The remaining time serves as the blend share: 2 units away at speed 20 is 0.1, so this frame
    // moves the velocity a tenth of the way to the wanted one.
    const Vec3 steered = Lerp(velocity, wanted, _remainTimeToNextPointZ);
    SetLocalVelocity({steered.x, steered.y, _zVelocity});
}

}  // namespace SoccerStrike
