#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    /// Multiplies the material's colour, so that a many-coloured model is still one draw call.
    Color color;
};

/// Where a shape goes within a larger one.
struct Placement {
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1};
};

/// Triangles being put together. Seen from outside, their corners run clockwise.
struct Shape {
    std::vector<MeshVertex> vertices;
    /// Three indices a triangle, one list for each material slot.
    std::vector<std::vector<std::uint32_t>> slots;

    /// Adds all of `part` to material slot `slot`, its vertices multiplied by `color`.
    Shape& Add(const Shape& part, const Placement& placement = {}, Color color = kWhite, int slot = 0);
    /// Works the normals out again, keeping edges sharper than `creaseDegrees`.
    Shape& Smooth(float creaseDegrees = 40);
};

/// A finished Shape, cheap to copy and shared by all that show it.
class Mesh {
public:
    struct Data;

    Mesh() = default;
    Mesh(Shape shape);

    explicit operator bool() const { return data_ != nullptr; }
    const Shape& GetShape() const;
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;

    /// For the renderer.
    Data* GetData() const { return data_.get(); }

private:
    std::shared_ptr<Data> data_;
};

}  // namespace engine
