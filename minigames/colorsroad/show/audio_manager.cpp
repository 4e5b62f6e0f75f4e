/*
 * Turns both 0..100 volumes into 0..1 once at the start, so later changes to those fields don't
 * reach the speakers.
 */
#include "minigames/colorsroad/show/audio_manager.h"

#include "engine/core/random.h"

namespace ColorsRoad {

void AudioManager::OnStart() {
    constexpr float kFullVolume = 100;
    sfxSource->volume = sfxVolume / kFullVolume;
    musicSource->volume = musicVolume / kFullVolume;
}

void AudioManager::Play(const engine::Sound& clip) {
    if (!match->IsSoundOn()) return;
    sfxSource->pitch = engine::Random().Range(sfxPitchRange.x, sfxPitchRange.y);
    sfxSource->PlayOnce(clip);
}

}  // namespace ColorsRoad
