/*
 * Keeps the first manager enabled as the shared instance, and hands over from the menu's music to
 * the game's.
 */
#include "minigames/bubble/session/base_manager.h"

#include "minigames/bubble/session/audio_helper.h"

namespace BubbleShooter {

void BaseManager::OnEnable() {
    if (!instance) instance = this;
}

void BaseManager::SwitchToGameMusic() {
    constexpr float kFadeOutSpeed = -1;
    constexpr float kFadeInSpeed = 0.5f;
    Run(AudioHelper::FadeAudioObject(globalMenuMusic, kFadeOutSpeed));
    // The object outlasts a level, so later calls do not start the music a second time.
    if (globalGameMusic) return;
    globalGameMusic = AudioHelper::CreateGetFadeAudioObject(gameMusic, true, fadeClip, "Audio-GameMusic");
    Run(AudioHelper::FadeAudioObject(globalGameMusic, kFadeInSpeed));
}

}  // namespace BubbleShooter
