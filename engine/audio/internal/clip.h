#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/sound.h"

namespace engine {

/// The decoded samples of a sound.
struct Clip {
    std::vector<std::int16_t> samples;
    int channels = 1;
    int framesPerSecond = 1;

    float Seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(channels * framesPerSecond);
    }
};

/// Null for a clip that is missing or damaged, which is logged the first time.
std::shared_ptr<const Clip> FindClip(const Sound& sound);

}  // namespace engine
