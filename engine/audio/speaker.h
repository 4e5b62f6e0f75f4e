#pragma once

#include <memory>

#include "engine/audio/sound.h"
#include "engine/core/component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when it is disabled.
/// What it reports follows the frames, not the sound device, so a silent run behaves the same.
class Speaker : public Component {
public:
    Sound clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    Speaker();
    ~Speaker() override;

    /// Starts `clip` from its beginning, after that many seconds that ignore the time scale.
    void Play(float delaySeconds = 0);
    /// Stops the clip and the one-shots.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    /// An empty `sound` is ignored.
    void PlayOnce(const Sound& sound, float volumeScale = 1);

private:
    struct Voices;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    bool CanPlay() const;

    std::unique_ptr<Voices> voices_;
};

}  // namespace engine
