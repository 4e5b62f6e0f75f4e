#pragma once

#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/mesh_store.h"
#include "engine/render/mesh_renderer.h"

namespace engine::render {

/// What differs between the copies that one call draws: attributes 4 to 9 of the mesh shaders.
struct MeshInstance {
    Vec4 toWorldRows[3];
    Vec4 color;
    Vec4 glowAndGloss;
    Vec4 textureOffset;

    bool operator==(const MeshInstance&) const = default;
};

/// What the copies that one call draws must have in common.
struct MeshKind {
    int meshSerial = 0;
    const Mesh::Data* mesh = nullptr;
    size_t slot = 0;
    Sprite::Data* texture = nullptr;
    bool lit = false;
    bool receivesShadow = false;
    bool twoSided = false;
    bool mirrored = false;

    auto operator<=>(const MeshKind&) const = default;
};

/// One material slot of one mesh renderer.
struct MeshItem {
    MeshKind kind;
    MeshInstance instance;
    /// Lower ones are drawn first.
    float rank = 0;

    bool operator==(const MeshItem&) const = default;
};

const Material& MaterialOf(const MeshRenderer& renderer, size_t slot);
/// The geometry and pose of an item, with nothing of its material.
MeshItem PlaceItem(const MeshRenderer& renderer, size_t slot);

/// Brings items of one kind together. Kinds, and the items within them, go by rank.
void GroupByKind(std::vector<MeshItem>& items);

/// Draws lists of items, each run of one kind in a single call.
class MeshBatches {
public:
    explicit MeshBatches(MeshStore& store) : store_(store) {}

    /// `prepare` is called before each run, to pick its shader.
    void Draw(std::span<const MeshItem> items, FunctionRef<void(const MeshKind&)> prepare);

private:
    MeshStore& store_;
    /// Made at the first drawing, since the renderer may be made before there is a context.
    std::optional<gl::Buffer> instanceBuffer_;
};

}  // namespace engine::render
