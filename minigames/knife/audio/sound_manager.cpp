/*
 * Lets one-shot sounds and vibration through only while GameManager's switch for each is on; an
 * empty clip is passed over.
 */
#include "minigames/knife/audio/sound_manager.h"

#include "engine/device/device.h"
#include "minigames/common/match.h"
#include "minigames/knife/game_manager.h"

namespace KunaiThrow {

void SoundManager::PlaySingle(const engine::Sound& clip, float vol) {
    if (clip && GameManager::Sound()) minigames::PlaySound(clip, vol);
}

void SoundManager::playVibrate() {
    if (GameManager::Vibration()) engine::Device::Vibrate();
}

}  // namespace KunaiThrow
