/*
 * Keeps one volume for the whole module and hands it to the sound device as its master gain, while
 * playing looks the clip up first and does nothing if none is found.
 */
#include "engine/audio/audio.h"

#include "engine/audio/internal/output.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/math.h"

namespace engine {
namespace {

float masterVolume = 1;

}  // namespace

AudioSystem::AudioSystem(bool audible) {
    if (audible && !audio_output::Open()) Log::Warning("There is no sound device; playing in silence");
    // Has to follow Open, because the device ignores a gain that is set before it has a context.
    Audio::SetMasterVolume(1);
    Loop::PauseChanged.Listen(*this, audio_output::SetSuspended);
}

AudioSystem::~AudioSystem() {
    audio_output::Close();
}

float Audio::MasterVolume() {
    return masterVolume;
}

void Audio::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    audio_output::SetMasterGain(masterVolume);
}

void Audio::Play(const Sound& sound, float volume, float pitch) {
    if (std::shared_ptr<const Clip> clip = FindClip(sound)) {
        audio_output::Start(std::move(clip), {volume, pitch});
        // Raised even if the device could not play it. A volume of 0.5 under a master of 0.5 is
        // reported as 0.25.
        Started.Raise(sound, volume * masterVolume);
    }
}

}  // namespace engine
