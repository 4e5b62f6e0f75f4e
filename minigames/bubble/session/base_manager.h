#pragma once

#include "engine/animation/curve.h"
#include "engine/audio/sound.h"
#include "engine/core/object.h"

namespace BubbleShooter {

/// The game's clips and its music, which plays on from level to level and ends with the scene.
class BaseManager : public engine::Component {
public:
    static inline engine::Ref<BaseManager> instance;
    static inline engine::Ref<engine::Object> globalMenuMusic;
    static inline engine::Ref<engine::Object> globalGameMusic;

    engine::Sound gameMusic;
    /// The music's volume over the seconds of a fade in.
    engine::Curve fadeClip;
    engine::Sound sfxSwap;
    engine::Sound sfxTouched;
    engine::Sound sfxThrow;

    /// Fades the menu's music out and the game's in, unless that plays already.
    void SwitchToGameMusic();

private:
    void OnEnable() override;
};

}  // namespace BubbleShooter
