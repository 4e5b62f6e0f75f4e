#pragma once

namespace engine {
class Sound;
class Speaker;
}  // namespace engine

// Sound and vibration, as far as the player's settings allow them.
namespace qo::ludo::gameplay {

void PlayIfSoundOn(engine::Speaker& speaker, const engine::Sound& clip);
void VibrateIfOn();

}  // namespace qo::ludo::gameplay
