#pragma once

#include "engine/animation/tween.h"
#include "minigames/colorsroad/road/path_system.h"

namespace ColorsRoad {

/// Carries the player along the middle of the road, and over the gaps between its segments.
class PlayerFollower : public engine::Component {
public:
    engine::Ref<PathSystem> pathSystem;
    PathEndMode pathEndMode = PathEndMode::Stop;

    engine::Ref<PathManager> currentPath;
    /// That of the first segment, which stands for all.
    float length = 0;
    /// In the air between two segments.
    bool jumped = false;

    void JumpToNextPath();
    /// Ends the jump: the run along the new segment starts.
    void startJump();

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Tween jump_;
};

}  // namespace ColorsRoad
