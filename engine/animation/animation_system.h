#pragma once

#include "engine/core/ref.h"

namespace engine {

/// Advances the tweens in each frame, ahead of the animators, for as long as it lives.
class AnimationSystem : public Tracked {
public:
    AnimationSystem();
    ~AnimationSystem() override;
};

}  // namespace engine
