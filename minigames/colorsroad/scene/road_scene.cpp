#include "minigames/colorsroad/scene/road_scene.h"

#include <array>

#include "minigames/colorsroad/scene/scenery.h"

namespace ColorsRoad {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr int kSegmentLength = 80;
constexpr size_t kStretches = 8;
/// A spacing that leaves room for one only.
constexpr int kOnce = kSegmentLength;
enum BallColor { kPink, kGold, kBlue };

/// Where one kind of thing stands along a segment; by default nowhere.
struct Series {
    int first = 0;
    int spacing = 0;
};

struct SegmentPlan {
    /// The heading and the descent of each stretch, in degrees. A segment starts straight and ends level.
    std::array<float, kStretches> headings;
    std::array<float, kStretches> descents;
    Series rows;
    /// Far enough from the next row that the hop is over by then.
    int gateDistance;
    BallColor gateColor;
    /// Half way between two rows. They are a bonus in the gate's colour, and a hazard in any other.
    Series swingers;
    BallColor swingerColor = kPink;
};

// clang-format off
constexpr SegmentPlan kPlans[] = {
    {{0, 0, 14, 24, 8, -12, -20, -20},    {0, 0, 3, 6, 2, -4, 0, 0},   {12, 8}, 39, kPink, {}},
    {{0, 0, -16, -26, -8, 12, 28, 28},    {0, 0, -5, -3, 5, 6, 0, 0},  {12, 8}, 3,  kGold, {24, 24}, kGold},
    {{0, 0, 18, 2, -16, 2, -14, -14},     {0, 0, 6, 7, 0, -6, 0, 0},   {12, 7}, 3,  kBlue, {}},
    {{0, 0, -15, -30, -42, -26, -8, -8},  {0, 0, -4, 0, 5, 4, 0, 0},   {12, 8}, 3,  kGold, {56, kOnce}, kPink},
    {{0, 0, 16, 32, 16, 0, 16, 16},       {0, 0, 5, -4, 5, -3, 0, 0},  {12, 8}, 3,  kPink, {24, 24}, kPink},
    {{0, 0, -17, 0, 17, 0, -2, -2},       {0, 0, -5, -5, 3, 7, 0, 0},  {12, 8}, 3,  kBlue, {32, 32}, kGold},
};
// clang-format on

engine::Spline CenterLine(const SegmentPlan& plan) {
    std::vector<Vec3> points(1);
    for (size_t i = 0; i < kStretches; ++i) {
        points.push_back(points.back() +
                         engine::Euler({plan.descents[i], plan.headings[i], 0}) * engine::kForward);
    }
    const float scale = kSegmentLength / engine::Spline(points).Length();
    for (Vec3& point : points) point *= scale;
    return engine::Spline(std::move(points));
}

void BuildSegment(Ref<Object> object, const SegmentPlan& plan, const Props& props) {
    const engine::Spline line = CenterLine(plan);
    AddRoadway(object, line);
    AddScenery(object, line, object->SiblingIndex() + 1);

    const auto segment = object->Add<PathManager>();
    segment->path = object->Add<RoadSpline>(line);
    segment->roadWidth = kRoadHalfWidth;
    segment->startPoint = object->AddChild("Start");
    segment->endPoint = object->AddChild("End");
    segment->ballsParent = object->AddChild("Balls");
    segment->jumpsParent = object->AddChild("Gates");

    segment->ballRow = props.Row();
    segment->startPosition = plan.rows.first;
    segment->spacesBetweenBalls = plan.rows.spacing;
    segment->movableBall = props.SwingingBall(plan.swingerColor);
    segment->startPositionMovable = plan.swingers.first;
    segment->spacesBetweenMovableBalls = plan.swingers.spacing;
    segment->gate = props.Gate(plan.gateColor);
    segment->startPositionJumps = plan.gateDistance;
    segment->spacesBetweenJumps = kOnce;
    segment->InitBalls();
}

}  // namespace

Ref<PathSystem> AddRoad(const Props& props) {
    const auto road = Object::Create("Road")->Add<PathSystem>();
    for (const SegmentPlan& plan : kPlans) {
        road->paths.push_back(
            {"Segment", [plan, props](Ref<Object> object) { BuildSegment(object, plan, props); }});
    }
    road->CreatePaths();
    return road;
}

}  // namespace ColorsRoad
