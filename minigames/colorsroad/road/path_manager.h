#pragma once

#include "engine/core/template.h"
#include "minigames/colorsroad/road/road_spline.h"

namespace ColorsRoad {

/// One segment of the road, and what stands on it.
class PathManager : public engine::Component {
public:
    engine::Ref<RoadSpline> path;
    /// From the middle of the road to its edge.
    float roadWidth = 1;
    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> endPoint;
    engine::Ref<engine::Object> ballsParent;
    engine::Ref<engine::Object> jumpsParent;

    engine::Template ballRow;
    engine::Template movableBall;
    engine::Template gate;
    // For each of the three, the distance of the first and between two. A spacing of 0 or less places none.
    int startPosition = 0;
    int spacesBetweenBalls = 0;
    int startPositionMovable = 0;
    int spacesBetweenMovableBalls = 0;
    int startPositionJumps = 0;
    int spacesBetweenJumps = 0;

    /// Puts the end markers at the path's ends.
    void Init();
    /// Lays out the balls and gates, in place of earlier ones.
    void InitBalls();

private:
    void LayOut(const engine::Template& recipe, engine::Ref<engine::Object> parent, int first, int spacing);
};

}  // namespace ColorsRoad
