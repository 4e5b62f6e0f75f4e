#pragma once

#include <vector>

#include "minigames/colorsroad/road/path_manager.h"

namespace ColorsRoad {

/// The endless road: a ring of segments, in which the one left behind is moved to the front.
class PathSystem : public engine::Component {
public:
    /// At least four, or a segment would be moved while it is in view; and equally long, as the runner
    /// expects.
    std::vector<engine::Template> paths;
    engine::Refs<PathManager> instantiatedPaths;
    /// How many segments have been handed out.
    int currentPathIndex = 0;
    /// The gap between two segments.
    float startPointDistance = 10;

    /// Builds one segment from each template, end to end, in place of the present ones.
    void CreatePaths();
    engine::Ref<PathManager> GetNextPath();
    float GetCurrentRoadWidth() const { return Segment(currentPathIndex)->roadWidth; }

private:
    void OnCreate() override;
    /// `index` is wrapped into the ring, also from below 0.
    engine::Ref<PathManager> Segment(int index) const;
};

}  // namespace ColorsRoad
