/*
 * Names the animator states of the crowd and sets each animator going after a random wait of up to
 * three seconds.
 */
#include "minigames/bowling/start_mummy_anim.h"

#include "engine/core/random.h"

namespace bowling {
namespace {

constexpr float kLongestWaitSeconds = 3;

}  // namespace

const char* ToString(MymmyAnimationsType animation) {
    // In the order of the enum, whose value is the index; a new mood needs its name at the same
    // place.
    constexpr const char* kNames[] = {"Cheer", "Sitting", "Charge"};
    return kNames[static_cast<int>(animation)];
}

void StartMummyAnim::OnStart() {
    anim->Trigger(ToString(startAnimation));
    After(engine::Random().Range(0.0f, kLongestWaitSeconds), [this] { anim->SetEnabled(true); });
}

}  // namespace bowling
