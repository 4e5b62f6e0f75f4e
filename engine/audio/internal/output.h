#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/internal/clip.h"

/// The sound device. While it is not open, everything here does nothing.
namespace engine::audio_output {

/// Names one playing of a clip, and nothing once that has ended.
enum class PlaybackId : std::uint64_t { None };

struct Mix {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const Mix&) const = default;
};

/// False when there is no sound device.
bool Open();
void Close();
void SetMasterGain(float gain);
void SetSuspended(bool suspended);

/// When all channels are busy, the oldest playback that does not loop gives way.
PlaybackId Start(std::shared_ptr<const Clip> clip, const Mix& mix);
void Adjust(PlaybackId playback, const Mix& mix);
void SetPaused(PlaybackId playback, bool paused);
void Stop(PlaybackId playback);

}  // namespace engine::audio_output
