/*
 * Flips a switch in AudioManager on a press that the input lock accepts, and leaves the icon to
 * Show, which the switch's event calls.
 */
#include "minigames/block/shell/audio_buttons.h"

#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/input_manager.h"

namespace BlockBuilder {

void AudioButton::OnPressed() {
    if (AcceptButtonPress()) Toggle();
}

// OnEnable calls this as well, which picks up a change that was not announced, such as
// initAudioStatus switching on.
void AudioButton::Show(bool on) {
    icon->SetText(on ? onIcon : offIcon);
    icon->SetAlpha(on ? 1 : 0.55f);
}

bool SoundButton::IsOn() const {
    return AudioManager::Instance()->isSoundEnabled;
}

void SoundButton::Toggle() {
    AudioManager::Instance()->ToggleSoundStatus();
}

engine::Event<bool>& SoundButton::Changed() {
    return AudioManager::OnSoundStatusChangedEvent;
}

bool MusicButton::IsOn() const {
    return AudioManager::Instance()->isMusicEnabled;
}

void MusicButton::Toggle() {
    AudioManager::Instance()->ToggleMusicStatus();
}

engine::Event<bool>& MusicButton::Changed() {
    return AudioManager::OnMusicStatusChangedEvent;
}

}  // namespace BlockBuilder
