#pragma once

#include "engine/audio/sound.h"
#include "engine/core/event.h"

namespace engine {

/// Makes sound work for as long as it lives. Without a device, or when told so, it stays silent.
class AudioSystem : public Tracked {
public:
    explicit AudioSystem(bool audible);
    ~AudioSystem() override;
};

namespace Audio {

/// Scales everything that plays; 0 silences the module.
float MasterVolume();
void SetMasterVolume(float volume);
/// Plays a clip that belongs to no speaker, such as a button's click.
void Play(const Sound& sound, float volume = 1, float pitch = 1);

/// Raised for every clip that starts, with the volume at which it is heard (0 when muted).
inline Event<const Sound&, float> Started;

}  // namespace Audio
}  // namespace engine
