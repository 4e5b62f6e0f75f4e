/*
 * Starts the theme a second after the component does, and then follows the music switch.
 */
#include "minigames/block/shell/background_music.h"

#include "minigames/block/shell/audio_manager.h"

namespace BlockBuilder {

namespace {

constexpr double kStartDelaySeconds = 1;

}  // namespace

void BackgroundMusic::OnStart() {
    AudioManager::OnMusicStatusChangedEvent.Listen(*this, &BackgroundMusic::SetPlaying);
    // The switch is read after the delay, so a change made meanwhile counts.
    After(kStartDelaySeconds, [this] { SetPlaying(AudioManager::Instance()->isMusicEnabled); });
}

void BackgroundMusic::SetPlaying(bool playing) {
    engine::Speaker& speaker = *CurrentAudioSource;
    if (!playing) {
        speaker.Pause();
        return;
    }
    speaker.Resume();
    // If nothing was paused, Resume leaves the speaker silent and the theme starts afresh.
    if (speaker.IsPlaying()) return;
    speaker.clip = BGMusicMain;
    speaker.loop = true;
    speaker.Play();
}

}  // namespace BlockBuilder
