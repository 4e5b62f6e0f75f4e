#pragma once

#include "engine/animation/tween.h"
#include "framework/look/widget.h"

// All of these go on at time scale 0. One that is started over another leaves the object as it found it.
namespace look {

/// Grows from nothing with a little overshoot.
engine::Tween PopIn(Ref<Object> object, float delaySeconds = 0);
/// Has it pop in each time it becomes active.
void PopInWhenShown(Ref<Object> object, float delaySeconds = 0);
/// A quick swell, for a score that has changed.
engine::Tween Punch(Ref<Object> object, float swell = 0.3f);
/// Breathes until StopMotion.
engine::Tween Pulse(Ref<Object> object, float swell = 0.06f, float periodSeconds = 1.1f);
/// A sideways shudder, for a refusal or a hit. `distance` is in the parent's units, so it suits a camera too.
engine::Tween Shake(Ref<Object> object, float distance = 22, float seconds = 0.4f);
/// Ends the motions above and puts the object back.
void StopMotion(Ref<Object> object);

/// Fades a whole UI subtree, through a Group on `object`.
engine::Tween FadeTo(Ref<Object> object, float alpha, float seconds = 0.2f);
/// Runs a label through the numbers in between.
engine::Tween CountUp(Ref<engine::Label> label, long long from, long long to, float seconds = 0.8f);

}  // namespace look
