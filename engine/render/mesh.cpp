/*
 * Assembles triangle shapes and freezes them into shared meshes. Shape::Add appends transformed
 * copies of parts, and Shape::Smooth rebuilds the vertices with new normals; both change the shape
 * and return it, so calls chain. The Mesh constructor then checks the indices, measures the bounds
 * and takes the shape over.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/render/internal/mesh_data.h"

namespace engine {
namespace {

/// Corners closer together than this count as one.
constexpr float kWeldDistance = 1e-4f;

using Place = std::array<long, 3>;

// Rounds to a grid so that positions can be compared exactly as map keys: 0.5 and 0.50001 both
// become step 5000. Smooth also uses it to compare normals.
Place PlaceOf(Vec3 position) {
    const Vec3 steps = position / kWeldDistance;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

/// A triangle as one of its corners sees it.
struct Facet {
    Vec3 normal;
    float cornerAngle = 0;
};

Facet FacetAt(const Shape& shape, const std::vector<std::uint32_t>& indices, size_t corner) {
    const auto position = [&](size_t step) {
        // Steps round the triangle that holds `corner` without leaving it: for corner 4, steps 0,
        // 1 and 2 read indices 4, 5 and 3. Keeping that cyclic order gives the three corners the
        // same normal.
        return shape.vertices.at(indices.at(corner / 3 * 3 + (corner + step) % 3)).position;
    };
    const Vec3 toNext = Normalized(position(1) - position(0));
    const Vec3 toLast = Normalized(position(2) - position(0));
    return {Normalized(glm::cross(toNext, toLast)),
            std::acos(std::clamp(glm::dot(toNext, toLast), -1.0f, 1.0f))};
}

}  // namespace

Shape& Shape::Add(const Shape& part, const Placement& placement, Color color, int slot) {
    // Works from a copy, because the loops below would otherwise grow the very lists they iterate
    // over.
    if (&part == this) return Add(Shape(part), placement, color, slot);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Quat rotation = Euler(placement.euler);
    const Vec3 scale = placement.scale;
    const bool mirrors = scale.x * scale.y * scale.z < 0;
    // Normals need the inverse scale; these products are that inverse times the determinant, so a
    // zero in one axis causes no division by zero. For scale {2, 1, 1} they are {1, 2, 2}, the
    // direction of {0.5, 1, 1}. A mirroring scale has a negative determinant, whose sign is taken
    // out again.
    const Vec3 normalScale =
        Vec3{scale.y * scale.z, scale.x * scale.z, scale.x * scale.y} * (mirrors ? -1.0f : 1.0f);
    for (const MeshVertex& vertex : part.vertices) {
        vertices.push_back({placement.position + rotation * (vertex.position * scale),
                            rotation * Normalized(vertex.normal * normalScale / glm::length(normalScale)),
                            vertex.uv, vertex.color * color});
    }

    // Must come before `target` is bound, since resizing can move the lists. Slots skipped over
    // stay empty.
    if (slot >= std::ssize(slots)) slots.resize(slot + 1);
    std::vector<std::uint32_t>& target = slots.at(slot);
    for (const std::vector<std::uint32_t>& indices : part.slots) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            target.insert(target.end(), {first + indices[i], first + indices[i + 1], first + indices[i + 2]});
            // Mirroring reverses the winding, so two corners swap to keep the triangle's outside
            // where it was.
            if (mirrors) std::swap(target.end()[-1], target.end()[-2]);
        }
    }
    return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    // Facets are gathered by place rather than by vertex, and across slots, so surfaces shade
    // smoothly over texture seams and changes of material.
    std::map<Place, std::vector<Facet>> facetsByPlace;
    for (const std::vector<std::uint32_t>& indices : slots) {
        for (size_t corner = 0; corner < indices.size(); ++corner) {
            facetsByPlace[PlaceOf(vertices.at(indices[corner]).position)].push_back(
                FacetAt(*this, indices, corner));
        }
    }

    // The small slack lets faces through that meet at just the crease angle or, with a crease of
    // 0, lie in one plane but differ by rounding.
    const float creaseCosine = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    Shape smooth;
    std::map<std::pair<std::uint32_t, Place>, std::uint32_t> madeByOriginalAndNormal;
    for (const std::vector<std::uint32_t>& indices : slots) {
        std::vector<std::uint32_t>& target = smooth.slots.emplace_back();
        for (size_t corner = 0; corner < indices.size(); ++corner) {
            MeshVertex vertex = vertices[indices[corner]];
            const Vec3 own = FacetAt(*this, indices, corner).normal;
            Vec3 sum;
            for (const Facet& facet : facetsByPlace[PlaceOf(vertex.position)]) {
                // Weighting by angle makes the result independent of how a flat side is cut: two
                // 45 degree corners count as much as one of 90.
                if (glm::dot(facet.normal, own) >= creaseCosine) sum += facet.normal * facet.cornerAngle;
            }
            vertex.normal = Normalized(sum);
            // A vertex is shared only if both its original and its rounded normal agree, so one
            // used by three sides of a cube becomes three. The size passed in is the index that a
            // new vertex is about to get.
            const auto [made, isNew] = madeByOriginalAndNormal.try_emplace(
                {indices[corner], PlaceOf(vertex.normal)}, smooth.vertices.size());
            if (isNew) smooth.vertices.push_back(vertex);
            target.push_back(made->second);
        }
    }
    return *this = std::move(smooth);
}

Mesh::Mesh(Shape shape) : data_(std::make_shared<Data>()) {
    for (const std::vector<std::uint32_t>& indices : shape.slots) {
        const auto isMissing = [&shape](std::uint32_t index) { return index >= shape.vertices.size(); };
        if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isMissing)) {
            throw std::invalid_argument("A triangle of a mesh lacks a corner");
        }
    }
    // Starting from a real vertex keeps the origin out of the bounds of a shape that lies away
    // from it.
    if (!shape.vertices.empty()) data_->boundsMin = data_->boundsMax = shape.vertices.front().position;
    for (const MeshVertex& vertex : shape.vertices) {
        data_->boundsMin = glm::min(data_->boundsMin, vertex.position);
        data_->boundsMax = glm::max(data_->boundsMax, vertex.position);
    }
    static int lastSerial = 0;
    // Copies of a Mesh share its Data and with it the serial. The counter is a plain int, so
    // meshes must not be built on several threads at once.
    data_->serial = ++lastSerial;
    data_->shape = std::move(shape);
}

const Shape& Mesh::GetShape() const {
    static const Shape kNothing;
    return data_ ? data_->shape : kNothing;
}

Vec3 Mesh::BoundsMin() const {
    return data_ ? data_->boundsMin : Vec3{};
}

Vec3 Mesh::BoundsMax() const {
    return data_ ? data_->boundsMax : Vec3{};
}

}  // namespace engine
