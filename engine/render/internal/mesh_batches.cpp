/*
 * Turns mesh renderers into drawable items and draws runs of equal items with instancing.
 * PlaceItem fills in geometry and pose, the caller adds the material, and GroupByKind may reorder
 * the list so that equal kinds touch. Draw then uploads the whole list once and issues one call
 * for each run of neighbours with the same kind.
 */
#include "engine/render/internal/mesh_batches.h"

#include <algorithm>
#include <map>

#include "engine/core/object.h"
#include "engine/render/internal/mesh_data.h"

namespace engine::render {
namespace {

// MeshStore::Bind uses attributes 0 to 3; the six Vec4 of a MeshInstance follow as 4 to 9.
constexpr GLuint kFirstInstanceAttribute = 4;

}  // namespace

const Material& MaterialOf(const MeshRenderer& renderer, size_t slot) {
    static const Material kPlain;
    const std::vector<Material>& materials = renderer.materials;
    // Slots beyond the list share its last material: with two materials, slot 5 takes index 1.
    return materials.empty() ? kPlain : materials[std::min(slot, materials.size() - 1)];
}

MeshItem PlaceItem(const MeshRenderer& renderer, size_t slot) {
    // After transposing, rows[i] is a row of the world matrix. A negative determinant means that
    // the pose mirrors the mesh, as a scale of (-1, 1, 1) does.
    const Mat4 rows = glm::transpose(renderer.GetObject().WorldMatrix());
    const Mesh::Data* mesh = renderer.mesh.GetData();
    return {.kind = {.meshSerial = mesh->serial,
                     .mesh = mesh,
                     .slot = slot,
                     .twoSided = MaterialOf(renderer, slot).twoSided,
                     .mirrored = glm::determinant(glm::mat3(rows)) < 0},
            .instance = {.toWorldRows = {rows[0], rows[1], rows[2]}}};
}

void GroupByKind(std::vector<MeshItem>& items) {
    std::ranges::stable_sort(items, {}, &MeshItem::rank);
    std::map<MeshKind, float> placeOfKind;
    // Each kind is numbered by its first appearance, and that number replaces the rank. Kinds A,
    // B, A become 0, 1, 0, and the stable sort then gives A, A, B with both A still in rank order.
    for (MeshItem& item : items)
        item.rank = placeOfKind.try_emplace(item.kind, placeOfKind.size()).first->second;
    std::ranges::stable_sort(items, {}, &MeshItem::rank);
}

void MeshBatches::Draw(std::span<const MeshItem> items, FunctionRef<void(const MeshKind&)> prepare) {
    if (items.empty()) return;
    if (!instanceBuffer_) instanceBuffer_.emplace();
    glBindBuffer(GL_ARRAY_BUFFER, *instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, items.size_bytes(), items.data(), GL_STREAM_DRAW);

    for (size_t first = 0, end = 0; first < items.size(); first = end) {
        const MeshKind& kind = items[first].kind;
        while (end < items.size() && items[end].kind == kind) ++end;

        prepare(kind);
        (kind.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
        // Mirroring reverses the winding of every triangle, so the front face is swapped to match.
        glFrontFace(kind.mirrored ? GL_CCW : GL_CW);
        const size_t firstIndex = store_.Bind(*kind.mesh)[kind.slot];

        // Binding a new mesh leaves its vertex buffer bound, and SetAttribute records whichever
        // buffer is bound now.
        glBindBuffer(GL_ARRAY_BUFFER, *instanceBuffer_);
        // The run's start goes into the attribute offset, because the draw call takes no first
        // instance.
        const size_t offset = first * sizeof(MeshItem) + offsetof(MeshItem, instance);
        for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
            gl::SetAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(MeshItem),
                             offset + i * sizeof(Vec4));
            glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
        }
        gl::DrawTriangles(firstIndex, kind.mesh->shape.slots[kind.slot].size(), end - first);
    }
}

}  // namespace engine::render
