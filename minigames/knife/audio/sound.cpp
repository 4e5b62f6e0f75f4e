/*
 * Plays one-shot sounds on one speaker and loops on another. Their clips are started whatever the
 * switches say, which silence them through the speakers' mute; only the overload that takes a
 * foreign speaker asks the switches first.
 */
#include "minigames/knife/audio/sound.h"

#include "engine/device/settings.h"
#include "minigames/knife/stored_keys.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {

void Sound::Play(engine::Speaker& source) {
    if (IsAudible()) source.Play();
}

void Sound::Play(Others type, float volume) {
    audioSource->volume = volume;
    Play(otherClips.at(type));
}

void Sound::PlayLooping(Others type, float volume) {
    loopAudioSource->volume = volume;
    loopAudioSource->clip = otherClips.at(type);
    loopAudioSource->loop = true;
    // Started even when muted, so that the loop can be heard once the sound is turned on.
    loopAudioSource->Play();
}

bool Sound::IsEnabled() {
    return engine::Settings::GetInt(keys::kSoundEnabled, 1) == 1;
}

bool Sound::IsAudible() {
    return IsEnabled() && KUVSDK::CurrentConfig().GameSoundOn;
}

void Sound::SetEnabled(bool enabled) {
    engine::Settings::SetInt(keys::kSoundEnabled, enabled);
    UpdateSetting();
}

// Must run again after either switch changes, since mute is not worked out when a sound is played.
void Sound::UpdateSetting() {
    audioSource->mute = !IsAudible();
    loopAudioSource->mute = !IsAudible();
}

}  // namespace KunaiThrow
