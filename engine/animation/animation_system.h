#pragma once

#include "engine/core/ref.h"

namespace engine {

/// Advances tweens and then animators in each frame, for as long as it lives.
class AnimationSystem : public Tracked {
public:
    AnimationSystem();
    ~AnimationSystem() override;
};

}  // namespace engine
