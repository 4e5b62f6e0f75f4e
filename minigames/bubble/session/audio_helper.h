#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/audio/sound.h"
#include "engine/core/object.h"

namespace BubbleShooter {

/// Sounds as objects of the scene. None is made while the player has the game's sound off.
struct AudioHelper {
    /// What DisableAllAudio silenced last.
    static inline std::vector<float> audioVolumes;

    /// Plays the clip once, on an object that then removes itself.
    static void CreatePlayAudioObject(const engine::Sound& clip, float volume = 1,
                                      const std::string& name = "AudioPlayObject");
    /// An object that is silent until it is faded in. `fadeClip` is its volume over the seconds of a fade.
    static engine::Ref<engine::Object> CreateGetFadeAudioObject(const engine::Sound& clip, bool loop = false,
                                                                const engine::Curve& fadeClip = {},
                                                                const std::string& name = "AudioFadeObject");
    /// Plays the object's fade at that speed, backwards for a negative one. Does nothing without an object.
    static engine::Routine FadeAudioObject(engine::Ref<engine::Object> object, float fadeSpeed);
    /// Silences every speaker of the scene, and ends their fades.
    static void DisableAllAudio();
};

}  // namespace BubbleShooter
