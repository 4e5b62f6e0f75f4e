/*
 * Uploads meshes and sprite textures when they are first bound, and finds them by address
 * afterwards. Each entry holds a weak pointer to its source, so the store never keeps one alive.
 * BeginFrame drops entries whose source has died, which deletes their GL objects and so needs the
 * context.
 */
#include "engine/render/internal/mesh_store.h"

#include <span>

#include "engine/device/resources.h"
#include "engine/render/internal/mesh_data.h"
#include "engine/render/internal/sprite_data.h"

namespace engine::render {

void MeshStore::BeginFrame() {
    const bool resourcesChanged =
        std::exchange(resourceRevision_, Resources::Revision()) != Resources::Revision();
    // The exchange stands first so that it always runs; after the ||, a change of resources would
    // skip it and leave the request for the next frame.
    if (std::exchange(releaseWanted_, false) || resourcesChanged) textures_.clear();
    const auto hasDied = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes_, hasDied);
    std::erase_if(textures_, hasDied);
}

const std::vector<size_t>& MeshStore::Bind(const Mesh::Data& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(&mesh);
    StoredMesh& stored = entry->second;
    // The vertex array records the index buffer and attributes set below, so it must be bound
    // before them.
    glBindVertexArray(stored.vertexArray);
    if (!isNew) return stored.slotStarts;

    stored.source = mesh.weak_from_this();
    std::vector<GLuint> indices;
    for (const std::vector<std::uint32_t>& slot : mesh.shape.slots) {
        // Slots share one index buffer: sizes 6, 3 and 9 start at 0, 6 and 9.
        stored.slotStarts.push_back(indices.size());
        indices.insert(indices.end(), slot.begin(), slot.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stored.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    const std::span vertices(mesh.shape.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, stored.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    gl::SetAttribute(3, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
    return stored.slotStarts;
}

void MeshStore::Bind(Sprite::Data& sprite) {
    const auto [entry, isNew] = textures_.try_emplace(&sprite);
    glBindTexture(GL_TEXTURE_2D, entry->second.texture);
    if (!isNew) return;

    entry->second.source = sprite.weak_from_this();
    std::optional<Bitmap> bitmap = sprite.LoadPixels();
    // White leaves the material's colour as it is when multiplied. The entry stays, so loading is
    // not tried again at each binding.
    if (!bitmap) bitmap.emplace(glm::ivec2{1}).At(0, 0) = Pixel(255);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap->size.x, bitmap->size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap->pixels.data());
    // The minifying filter below reads mipmaps; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    gl::SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
}

}  // namespace engine::render
