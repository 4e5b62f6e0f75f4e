#pragma once

#include "engine/audio/speaker.h"

namespace Match3D {

/// The music, and the slot's two answers. Silent until OnGameStarted has found the sound switched on.
class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> instance;

    engine::Ref<engine::Speaker> MusicSource;
    engine::Ref<engine::Speaker> SoundSource;
    engine::Sound Music;
    engine::Sound wrongmatch;
    engine::Sound matchsound;

    void OnGameStarted();
    void playmusic();
    void PauseMusic() { MusicSource->Pause(); }
    /// For a pair.
    void PlaybottlfillSOund() { Play(matchsound); }
    void wrongmatchsound() { Play(wrongmatch); }

private:
    void OnCreate() override;

    void Play(const engine::Sound& sound);

    bool isSoundOn = false;
};

}  // namespace Match3D
