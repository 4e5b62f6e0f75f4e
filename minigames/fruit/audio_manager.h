#pragma once

#include "engine/audio/speaker.h"
#include "engine/core/component.h"
#include "minigames/common/match.h"

namespace FruitChopper {

/// Whether the match may be heard: its music, and the sounds of halves and blasts.
class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> instance;

    engine::Ref<minigames::Match> match;
    /// Plays only while sound is on.
    engine::Ref<engine::Speaker> audioSource;
    bool soundPlaying = false;

    /// Reads the player's sound setting for this match.
    void OnGameStarted() {
        soundPlaying = match->IsSoundOn();
        audioSource->SetEnabled(soundPlaying);
    }

    void Play(const char* sound, float volume = 1, float pitch = 1) const {
        if (soundPlaying) minigames::PlaySound(sound, volume, pitch);
    }

private:
    void OnCreate() override {
        if (instance) return DestroyComponent();
        instance = this;
    }
};

}  // namespace FruitChopper
