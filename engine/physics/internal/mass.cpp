#include "engine/physics/internal/mass.h"

namespace engine::simulation {
namespace {

/// How a form compares with the box around it.
struct Fullness {
    float volumeShare;
    /// The mean square distance of its points from its middle along an axis, in half sizes.
    float spread;
};

Fullness FullnessOf(Form form) {
    switch (form) {
        case Form::Circle: return {kPi / 4, 1 / 4.0f};
        case Form::Sphere: return {kPi / 6, 1 / 5.0f};
        // Both lie somewhere between a ball and a box.
        case Form::Capsule:
        case Form::Hull: return {2 / 3.0f, 1 / 4.0f};
        default: return {1, 1 / 3.0f};
    }
}

float VolumeOf(const Geometry& geometry) {
    const Vec3 size = geometry.halfSize * 2.0f;
    return size.x * size.y * (geometry.IsFlat() ? 1 : size.z) * FullnessOf(geometry.form).volumeShare;
}

/// The mean square distance of a figure's points from `center`, along each axis.
Vec3 SpreadAbout(Vec3 center, const Figure& figure) {
    const Vec3 offset = figure.pose.position - center;
    const glm::mat3 axes = glm::mat3_cast(figure.pose.rotation);
    Vec3 spread = offset * offset;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 reach = axes[axis] * figure.geometry.halfSize[axis];
        spread += reach * reach * FullnessOf(figure.geometry.form).spread;
    }
    return spread;
}

}  // namespace

MassSpread SpreadMass(std::span<const Figure> figures, std::optional<Vec3> center) {
    if (figures.empty()) return {center.value_or(Vec3{0})};

    float volume = 0;
    for (const Figure& figure : figures) volume += VolumeOf(figure.geometry);
    Vec3 middle{0};
    for (const Figure& figure : figures)
        middle += figure.pose.position * (VolumeOf(figure.geometry) / volume);
    Vec3 spread{0};
    for (const Figure& figure : figures)
        spread += SpreadAbout(middle, figure) * (VolumeOf(figure.geometry) / volume);
    return {center.value_or(middle), {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y}};
}

}  // namespace engine::simulation
