#pragma once

#include "engine/audio/speaker.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

/// Loops the theme for as long as the music switch is on.
class BackgroundMusic : public Singleton<BackgroundMusic> {
public:
    engine::Sound BGMusicMain;
    engine::Ref<engine::Speaker> CurrentAudioSource;

private:
    void OnStart() override;
    void SetPlaying(bool playing);
};

}  // namespace BlockBuilder
