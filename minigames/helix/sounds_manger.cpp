/*
 * Finds the clip for a kind of sound and plays it on one of two speakers, until OnEndGame silences
 * both for good.
 */
#include "minigames/helix/sounds_manger.h"

#include <algorithm>

#include "minigames/common/match.h"

namespace HelixJump {

void SoundsManger::PlayAudio(ClipTypes type, float pitch) {
    const auto mapping = std::ranges::find(clipMapping, type, &ClipMapping::clipType);
    if (isGameEnded || !minigames::Match::Current()->IsSoundOn() || mapping == clipMapping.end()) return;
    // The effects share one speaker, apart from the background, so a new effect takes the place of
    // the last.
    engine::Speaker& speaker = type == ClipTypes::Bg ? *bgAudio : *actionAudio;
    speaker.clip = mapping->clip;
    speaker.pitch = pitch;
    speaker.Play();
}

void SoundsManger::OnEndGame() {
    isGameEnded = true;
    bgAudio->Stop();
    actionAudio->Stop();
}

}  // namespace HelixJump
