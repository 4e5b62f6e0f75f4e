/*
 * Keeps a stack of rectangles, turned as their transforms turn them, and cuts convex polygons down
 * to all of them. Reset must come before Push, which needs the screen's size to convert to pixels.
 * Apply first cuts by the straight sides of each clip, interpolating the vertices, then looks for
 * one clip whose rounded corners still matter and writes it into the vertices.
 */
#include "engine/render/internal/clip_stack.h"

#include <ranges>

namespace engine::render {
namespace {

BatchVertex Between(BatchVertex from, const BatchVertex& to, float share) {
    from.position = glm::mix(from.position, to.position, share);
    from.uv = glm::mix(from.uv, to.uv, share);
    from.color = glm::mix(from.color, to.color, share);
    return from;
}

}  // namespace

void ClipStack::Reset(Vec2 screenPixels) {
    halfScreen_ = screenPixels / 2.0f;
    clips_.clear();
}

void ClipStack::Push(const Mat4& toClipSpace, Rect area, float cornerRadius) {
    // The length of each axis is the pixels that a unit covers. At 0.01 of clip space a unit and a
    // half screen of 400, that is 4, so an area 50 wide gets a half size of 100.
    const Vec2 right = Vec2(toClipSpace[0]) * halfScreen_;
    const Vec2 up = Vec2(toClipSpace[1]) * halfScreen_;
    const Vec2 scale{glm::length(right), glm::length(up)};
    const Vec2 halfSize = glm::max(area.Size(), 0.0f) * scale / 2.0f;
    // A transform that flattens x to nothing has no direction to normalize, and dividing by its
    // length would give NaN.
    const Vec2 axis = scale.x > 0 ? right / scale.x : Vec2{1, 0};
    clips_.push_back(
        {.center = Vec2(toClipSpace * Vec4(area.Center(), 0, 1)) * halfScreen_,
         .axes = {axis, {-axis.y, axis.x}},
         .halfSize = halfSize,
         .radius = std::min({cornerRadius * std::min(scale.x, scale.y), halfSize.x, halfSize.y})});
}

void ClipStack::Pop() {
    if (!clips_.empty()) clips_.pop_back();
}

Vec2 ClipStack::PlaceIn(const Clip& clip, const BatchVertex& vertex) const {
    // Nothing is divided by w, so positions must already have a w of 1.
    const Vec2 offset = Vec2(vertex.position) * halfScreen_ - clip.center;
    return {glm::dot(offset, clip.axes[0]), glm::dot(offset, clip.axes[1])};
}

bool ClipStack::Apply(std::vector<BatchVertex>& polygon) {
    for (const Clip& clip : clips_) {
        for (const int axis : {0, 1}) {
            CutToSide(polygon, clip, axis, 1);
            CutToSide(polygon, clip, axis, -1);
        }
    }
    // Comes after all the cutting, so that corners already cut away ask for no rounding. A vertex
    // has room for one clip only, hence the innermost that applies. Radii under a pixel count as
    // square.
    for (const Clip& clip : clips_ | std::views::reverse) {
        if (clip.radius >= 1 && Round(polygon, clip)) return true;
    }
    return false;
}

void ClipStack::CutToSide(std::vector<BatchVertex>& polygon, const Clip& clip, int axis, float sign) {
    const auto depth = [&](const BatchVertex& vertex) {
        // Positive inside. With a half size of 100, a vertex at 130 has -30 for the side at +100
        // and 230 for the other.
        return clip.halfSize[axis] - sign * PlaceIn(clip, vertex)[axis];
    };
    if (std::ranges::all_of(polygon, [&](const BatchVertex& vertex) { return depth(vertex) >= 0; })) return;

    scratch_.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const BatchVertex& next = polygon[(i + 1) % polygon.size()];
        const float here = depth(polygon[i]);
        const float there = depth(next);
        if (here >= 0) scratch_.push_back(polygon[i]);
        // Depths of 30 and -10 put the new vertex at 30 / 40 = 0.75 of the way. The signs differ,
        // so the divisor is never 0.
        if ((here >= 0) != (there >= 0)) scratch_.push_back(Between(polygon[i], next, here / (here - there)));
    }
    // Swapping keeps the memory of both vectors for the next cut. A polygon wholly outside ends up
    // empty.
    polygon.swap(scratch_);
}

bool ClipStack::Round(std::vector<BatchVertex>& polygon, const Clip& clip) const {
    const Vec2 arcCenter = clip.halfSize - clip.radius;
    // Both shapes are convex, so the polygon lies inside if its corners do.
    const auto isInside = [&](const BatchVertex& vertex) {
        // Only what lies beyond the arc's centre on both axes is measured against the arc. For a
        // half size of {100, 50} and a radius of 20 the centre is {80, 30}; {95, 45} is {15, 15}
        // beyond, about 21.2, and so outside.
        return glm::length(glm::max(glm::abs(PlaceIn(clip, vertex)) - arcCenter, 0.0f)) <= clip.radius;
    };
    if (std::ranges::all_of(polygon, isInside)) return false;
    for (BatchVertex& vertex : polygon) {
        vertex.clip = {PlaceIn(clip, vertex), arcCenter};
        vertex.clipRadius = clip.radius;
    }
    return true;
}

}  // namespace engine::render
