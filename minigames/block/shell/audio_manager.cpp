/*
 * Keeps the sound and music switches, announces their changes through static events, and plays
 * effects while sound is on.
 */
#include "minigames/block/shell/audio_manager.h"

#include "framework/look/sounds.h"
#include "sdk/host/current_config.h"

namespace BlockBuilder {

void AudioManager::OnStart() {
    // The music would otherwise begin in the lobby, before the match brings the player's setting.
    initAudioStatus(KUVSDK::CurrentConfig().GameSoundOn);
}

void AudioManager::initAudioStatus(bool status) {
    isSoundEnabled = status;
    isMusicEnabled = status;
    if (status) return;
    OnSoundStatusChangedEvent.Raise(false);
    OnMusicStatusChangedEvent.Raise(false);
}

void AudioManager::ToggleSoundStatus() {
    isSoundEnabled = !isSoundEnabled;
    look::SetSoundsOn(isSoundEnabled);
    OnSoundStatusChangedEvent.Raise(isSoundEnabled);
}

// This only flips and announces; BackgroundMusic listens and does the pausing and resuming.
void AudioManager::ToggleMusicStatus() {
    isMusicEnabled = !isMusicEnabled;
    OnMusicStatusChangedEvent.Raise(isMusicEnabled);
}

void AudioManager::PlaySound(const engine::Sound& clip) {
    // Without a speaker the effect is dropped, not kept for later.
    if (isSoundEnabled && audioSource) audioSource->PlayOnce(clip);
}

}  // namespace BlockBuilder
