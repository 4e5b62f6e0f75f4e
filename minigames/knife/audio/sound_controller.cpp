/*
 * Gives a speaker its clip and starts it; with the host's sound off, the speaker is left as it
 * was.
 */
#include "minigames/knife/audio/sound_controller.h"

#include "sdk/host/current_config.h"

namespace KunaiThrow {

void SoundController::Play(engine::Speaker& speaker, const engine::Sound& clip) {
    if (!KUVSDK::CurrentConfig().GameSoundOn) return;
    speaker.clip = clip;
    speaker.Play();
}

}  // namespace KunaiThrow
