#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value over time, through keys joined by cubic arcs. Before the first key and after the last it is level.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes on either side of the key.
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// In order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    /// From 0 to 1 in one unit of time.
    static Curve Linear() { return {{0, 0, 1, 1}, {1, 1, 1, 1}}; }
    static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }

    bool IsEmpty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }
    /// 0 for a curve without keys.
    float At(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
