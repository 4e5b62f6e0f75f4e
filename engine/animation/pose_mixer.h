#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/animation/clip.h"
#include "engine/core/object.h"

namespace engine {

/// Blends weighted moments of clips into one pose of a subtree. Whatever share of a channel no clip
/// claims goes to the value that the channel had before it was first animated.
class PoseMixer {
public:
    void Add(Object& root, const Clip& clip, float time, float weight);
    /// Writes the blend, and begins the next one.
    void Apply();

private:
    struct Binding {
        Ref<Object> object;
        Vec4 rest;
        Vec4 sum;
        float weight = 0;
        bool displaced = false;

        void Add(Clip::Channel channel, Vec4 value, float share);
    };

    std::map<std::pair<std::string, Clip::Channel>, Binding> bindings_;
};

}  // namespace engine
