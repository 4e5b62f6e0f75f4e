#pragma once

#include "engine/core/object.h"

namespace engine {
class Speaker;
}

namespace qo::ludo {

/// Plays the music and the buttons' click, as the settings allow. The first one outlives scenes.
/// Enabling it starts the music.
class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> instance;

    engine::Ref<engine::Speaker> bgMusic;
    engine::Ref<engine::Speaker> buttonClick;

    void PlayButtonClick();
    void PlayBGM();
    void StopBGM();
    void MuteBGM(bool isMute);
    void UpdateBgMusic(bool isEnable);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qo::ludo
