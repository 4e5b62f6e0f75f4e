/*
 * Plays the music and the click of buttons through two optional speakers. The first manager made
 * becomes the shared one and hooks itself to the screens' click callback. While enabled it also
 * listens for the music event, which starts or stops the music.
 */
#include "ludo/shell/audio_manager.h"

#include "engine/audio/speaker.h"
#include "ludo/framework/screen_base.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/event_dispatcher.h"
#include "ludo/shell/keep_first.h"
#include "ludo/shell/static_strings.h"
#include "ludo/shell/switches.h"

namespace qo::ludo {

void AudioManager::OnCreate() {
    Switches::Apply();
    if (!KeepFirst(*this, instance)) return;
    // The callback looks up the shared instance at each click instead of holding this object, so
    // it does nothing once that is gone.
    ScreenBase::playButtonClick = [] {
        if (instance) instance->PlayButtonClick();
    };
}

void AudioManager::OnEnable() {
    PlayBGM();
    EventDispatcher::BgMusicEvent.Listen(*this, &AudioManager::UpdateBgMusic);
}

void AudioManager::OnDisable() {
    EventDispatcher::BgMusicEvent.Remove(*this);
}

void AudioManager::PlayButtonClick() {
    if (buttonClick && game::GameManager::Instance()->isSoundOn) buttonClick->Play();
}

void AudioManager::PlayBGM() {
    // The check for playing keeps a repeated call from starting the music over.
    if (bgMusic && Switches::IsOn(StaticStrings::MusicKey) && !bgMusic->IsPlaying()) bgMusic->Play();
}

void AudioManager::StopBGM() {
    if (bgMusic) bgMusic->Stop();
}

void AudioManager::MuteBGM(bool isMute) {
    if (bgMusic) bgMusic->mute = isMute;
}

void AudioManager::UpdateBgMusic(bool isEnable) {
    engine::Log::Info("UpdateBgMusic {}", isEnable);
    if (!isEnable) return StopBGM();
    // The music switch is not read here: the event's value alone decides.
    if (bgMusic && !bgMusic->IsPlaying()) bgMusic->Play();
}

}  // namespace qo::ludo
