#pragma once

#include <string>

namespace engine {

/// A sound clip by name: "fruit/slice" is the resource "sounds/fruit/slice.wav". Cheap to copy; the
/// samples are read when first played.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    /// Whether there is such a clip.
    bool IsAvailable() const;
    /// Its length, with or without a sound device; 0 for a missing clip.
    float Seconds() const;
    /// Lets go of the samples, until they are next needed.
    void Unload() const;
    bool operator==(const Sound&) const = default;

private:
    std::string name_;
};

}  // namespace engine
