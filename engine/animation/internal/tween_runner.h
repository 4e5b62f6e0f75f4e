#pragma once

/// How the animation system drives the tweens.
namespace engine::tween_runner {

void Advance();
void StopAll();

}  // namespace engine::tween_runner
