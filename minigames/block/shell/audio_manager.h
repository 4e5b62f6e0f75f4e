#pragma once

#include "engine/audio/speaker.h"
#include "engine/core/event.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

/// The sound and music switches, and the speaker of every sound effect.
class AudioManager : public Singleton<AudioManager> {
public:
    static inline engine::Event<bool> OnSoundStatusChangedEvent;
    static inline engine::Event<bool> OnMusicStatusChangedEvent;

    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    engine::Ref<engine::Speaker> audioSource;
    engine::Sound clickSound;
    engine::Sound gameOverSound;

    /// Sets both switches. Only switching off is announced.
    void initAudioStatus(bool status);
    void ToggleSoundStatus();
    void ToggleMusicStatus();

    void PlayButtonClickSound() { PlaySound(clickSound); }
    void PlayGameOverSound() { PlaySound(gameOverSound); }
    void PlaySound(const engine::Sound& clip);

private:
    void OnStart() override;
};

}  // namespace BlockBuilder
