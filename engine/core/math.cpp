/*
 * Computes scalar, vector and rotation helpers without keeping any state. PingPong and DeltaAngle
 * build on Repeat, and the rotation builders pass their directions through Normalized, so callers
 * need not supply unit vectors. EulerAngles takes apart exactly the product that Euler multiplies,
 * so the two must change together.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

float WrapDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    // Rounding noise just below zero must read as 0, not as 360.
    constexpr double kNoise = 1e-4;
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product needs an axis well away from `direction`: for (0, 0, 1) it is up, which
    // gives (1, 0, 0).
    return Normalized(glm::cross(std::abs(direction.z) < 0.9f ? kForward : kUp, direction));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // Rounding down lifts negative values too: -30 in 360 has floor -1 and becomes 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value on `length` itself, and a zero length gives NaN;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20. Exactly 180 stays positive.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3{};
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3{vector, 0});
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), direction);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor turns first.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // Before wrapping, pitch lies in -90..90, so Euler({120, 0, 0}) reads back as the equal
    // rotation {60, 180, 180}.
    const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are one freedom; all of it is reported as yaw.
    constexpr double kVertical = 1e-4;
    if (level < kVertical) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` there is no sideways axis, so the shortest turn from z is used.
    if (x == Vec3{}) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const float cosine = glm::dot(start, end);
    // Opposite directions leave a cross product of zero and nothing to normalize, so any
    // perpendicular axis serves for the half turn.
    if (cosine < kTiny - 1) return AngleAxis(180, AnyPerpendicular(start));
    // This is the half-angle quaternion but for its length: at 90 degrees both parts have length 1
    // and normalize to 0.7071, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(start, end)));
}

Quat Slerp(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

}  // namespace engine
