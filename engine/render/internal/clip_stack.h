#pragma once

#include <vector>

#include "engine/render/internal/paint_list.h"

namespace engine::render {

/// Nested rounded rectangles that limit what is painted. Shapes are cut to their straight sides here,
/// which costs no draw call; the shader rounds the corners of the innermost one that a shape reaches.
class ClipStack {
public:
    void Reset(Vec2 screenPixels);
    /// `toClipSpace` must be free of perspective.
    void Push(const Mat4& toClipSpace, Rect area, float cornerRadius);
    void Pop();

    /// Cuts a convex polygon down. True if it needs rounding too, for which its vertices are then set.
    bool Apply(std::vector<BatchVertex>& polygon);

private:
    /// In pixels from the middle of the screen.
    struct Clip {
        Vec2 center;
        Vec2 axes[2];
        Vec2 halfSize;
        float radius = 0;
    };

    Vec2 PlaceIn(const Clip& clip, const BatchVertex& vertex) const;
    void CutToSide(std::vector<BatchVertex>& polygon, const Clip& clip, int axis, float sign);
    bool Round(std::vector<BatchVertex>& polygon, const Clip& clip) const;

    Vec2 halfScreen_;
    std::vector<Clip> clips_;
    std::vector<BatchVertex> scratch_;
};

}  // namespace engine::render
