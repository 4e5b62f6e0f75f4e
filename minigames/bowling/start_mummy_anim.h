#pragma once

#include "engine/animation/animator.h"

namespace bowling {

enum class MymmyAnimationsType { Cheer, Sitting, Charge };

/// The name of the animator's state for it.
const char* ToString(MymmyAnimationsType animation);

/// Sets a spectator going after a random wait, so that the crowd does not move in step.
class StartMummyAnim : public engine::Component {
public:
    MymmyAnimationsType startAnimation = MymmyAnimationsType::Cheer;
    /// Disabled until the wait is over.
    engine::Ref<engine::Animator> anim;

private:
    void OnStart() override;
};

}  // namespace bowling
