#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/internal/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine::render {

/// Keeps meshes and their textures in the context, from their first drawing for as long as they live.
class MeshStore {
public:
    /// Binds the mesh's vertices to attributes 0 to 3. Returns where each slot starts among its indices.
    const std::vector<size_t>& Bind(const Mesh::Data& mesh);
    /// Binds a repeating texture; plain white for a missing picture.
    void Bind(Sprite::Data& sprite);

    /// Lets go of what has died since the last frame.
    void BeginFrame();
    /// Named sprites never die, so a new scene starts without them.
    void ReleaseTexturesSoon() { releaseWanted_ = true; }

private:
    struct StoredMesh {
        std::weak_ptr<const Mesh::Data> source;
        gl::VertexArray vertexArray;
        gl::Buffer vertices;
        gl::Buffer indices;
        std::vector<size_t> slotStarts;
    };

    struct StoredTexture {
        std::weak_ptr<Sprite::Data> source;
        gl::Texture texture;
    };

    std::unordered_map<const Mesh::Data*, StoredMesh> meshes_;
    std::unordered_map<const Sprite::Data*, StoredTexture> textures_;
    int resourceRevision_ = 0;
    bool releaseWanted_ = false;
};

}  // namespace engine::render
