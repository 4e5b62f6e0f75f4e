/*
 * Gathers weighted samples of clip tracks and writes one blended value per target and channel. Add
 * only reads from the objects and sums into bindings; Apply fills up with the resting value,
 * writes and clears the sums. Bindings outlive the frame, as they hold the object found and its
 * resting value.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/render/visual.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using Channel = Clip::Channel;

// Puts w last, whereas the constructor of Quat used in Write takes it first.
Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

float& AlphaOf(Object& object) {
    const Ref<Group> group = object.Get<Group>();
    return group ? group->alpha : object.Get<Visual>()->color.a;
}

Vec4 Read(Object& object, Channel channel) {
    switch (channel) {
        case Channel::Position: return {object.LocalPosition(), 0};
        case Channel::Rotation: return Packed(object.LocalRotation());
        case Channel::Scale: return {object.LocalScale(), 0};
        case Channel::Alpha: return Vec4{AlphaOf(object)};
        case Channel::Active: return Vec4{object.IsActive() ? 1.0f : 0.0f};
    }
    return {};
}

void Write(Object& object, Channel channel, Vec4 value) {
    switch (channel) {
        case Channel::Position: object.SetLocalPosition(value); break;
        case Channel::Rotation: object.SetLocalRotation(Quat(value.w, value.x, value.y, value.z)); break;
        case Channel::Scale: object.SetLocalScale(Vec3{value}); break;
        case Channel::Alpha: AlphaOf(object) = value.x; break;
        case Channel::Active: object.SetActive(value.x > 0.5f); break;
    }
}

}  // namespace

void PoseMixer::Binding::Add(Channel channel, Vec4 value, float share) {
    // A quaternion and its negative are one rotation; summing opposite signs would cancel it out.
    const bool opposed = channel == Channel::Rotation && glm::dot(sum, value) < 0;
    sum += value * (opposed ? -share : share);
    weight += share;
}

void PoseMixer::Add(Object& root, const Clip& clip, float time, float weight) {
    if (weight <= 0) return;
    for (const Clip::Track& track : clip.Tracks()) {
        // The lookup and the reading of the resting value happen once per target and channel, so a
        // missing target is logged once. The key leaves out the root, so one mixer must serve one
        // root.
        const auto [place, isNew] = bindings_.try_emplace({track.target, track.channel});
        Binding& binding = place->second;
        if (isNew) {
            binding.object = track.target.empty() ? root : root.Find(track.target);
            if (!binding.object) Log::Error("'{}' has no '{}' to animate", root.Name(), track.target);
            if (binding.object) binding.rest = Read(*binding.object, track.channel);
        }
        const Vec3 value = track.At(time);
        binding.Add(track.channel, track.channel == Channel::Rotation ? Packed(Euler(value)) : Vec4{value, 0},
                    weight);
    }
}

void PoseMixer::Apply() {
    for (auto& [key, binding] : bindings_) {
        // Must be read before the resting value is added below, which raises the weight.
        const bool claimed = binding.weight > 0;
        // A channel that has been put back is left alone, so that game code can move it.
        if (binding.object && (claimed || binding.displaced)) {
            // A scale of 2 at weight 0.25 over a resting 1 gives 0.5 + 0.75 = 1.25. Weights that
            // add up to more than 1 are divided out in the next step.
            if (binding.weight < 1) binding.Add(key.second, binding.rest, 1 - binding.weight);
            Write(*binding.object, key.second, binding.sum / binding.weight);
        }
        // In the first frame without a claim this is still true, which writes the resting value
        // once more.
        binding.displaced = claimed;
        binding.sum = {};
        binding.weight = 0;
    }
}

}  // namespace engine
