/*
 * Makes a coarse distance field out of a fine coverage image. Points where the coverage crosses
 * one half are offered to the texels near them, sweeps over the grid then pass each texel the
 * nearest point its neighbours know, and last the distances are scaled to bytes. Every point must
 * be offered before the sweeps start.
 */
#include "engine/render/internal/distance_field.h"

namespace engine::render {
namespace {

// Lies between two byte values, so no pixel's depth is 0 and each is clearly inside or outside.
constexpr float kHalfCovered = 127.5f;
// Any real point is nearer than this. If the shape has no edge at all, it stays, and every texel
// ends up at 0 or 255.
constexpr float kFarAway = 1e6f;

/// For each texel, the nearest point of the edge that is known so far.
class NearestEdges {
public:
    NearestEdges(glm::ivec2 texels, int step)
        : texels_(texels), step_(step), points_(texels.x * texels.y, Vec2{kFarAway}) {}

    // With a step of 4, texel 2 covers pixels 8 to 11 and its centre counts as pixel 10.
    glm::ivec2 CenterPixel(glm::ivec2 texel) const { return texel * step_ + step_ / 2; }
    float Distance(glm::ivec2 texel) const {
        return glm::distance(points_[Index(texel)], Vec2(CenterPixel(texel)));
    }

    void OfferToTexelsAround(Vec2 point) {
        const glm::ivec2 home = glm::ivec2(point) / step_;
        // The neighbours are offered the point too, as it may be the nearest edge for several
        // texels.
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x) {
                if (const glm::ivec2 texel = home + glm::ivec2{x, y}; Has(texel)) Offer(texel, point);
            }
        }
    }

    /// Passes the points on from texel to texel: up and to the right for 1, the other way for -1.
    void Spread(int direction) {
        const glm::ivec2 start = direction > 0 ? glm::ivec2{0} : texels_ - 1;
        for (int y = 0; y < texels_.y; ++y) {
            for (int x = 0; x < texels_.x; ++x) {
                const glm::ivec2 texel = start + glm::ivec2{x, y} * direction;
                // These four neighbours have already had their turn in this sweep, so one sweep
                // can carry a point across the whole grid.
                for (const glm::ivec2& behind : {glm::ivec2{1, 0}, {1, 1}, {0, 1}, {-1, 1}}) {
                    const glm::ivec2 neighbour = texel - behind * direction;
                    if (Has(neighbour)) Offer(texel, points_[Index(neighbour)]);
                }
            }
        }
    }

private:
    bool Has(glm::ivec2 texel) const {
        return texel.x >= 0 && texel.y >= 0 && texel.x < texels_.x && texel.y < texels_.y;
    }
    int Index(glm::ivec2 texel) const { return texel.y * texels_.x + texel.x; }

    void Offer(glm::ivec2 texel, Vec2 point) {
        Vec2& nearest = points_[Index(texel)];
        const Vec2 center = CenterPixel(texel);
        // Comparing squares gives the same order without a root.
        if (glm::dot(point - center, point - center) < glm::dot(nearest - center, nearest - center))
            nearest = point;
    }

    glm::ivec2 texels_;
    int step_;
    std::vector<Vec2> points_;
};

}  // namespace

Bitmap DistanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, int step, float reach) {
    const auto depth = [&](glm::ivec2 pixel) { return coverage[pixel.y * size.x + pixel.x] - kHalfCovered; };
    // The size should be a multiple of the step, since pixels left over get no texel.
    Bitmap field(size / step);
    NearestEdges edges(field.size, step);

    for (int y = 0; y + 1 < size.y; ++y) {
        for (int x = 0; x + 1 < size.x; ++x) {
            const float here = depth({x, y});
            for (const glm::ivec2& way : {glm::ivec2{1, 0}, {0, 1}}) {
                const float next = depth(glm::ivec2{x, y} + way);
                // Coverages 100 and 200 have depths -27.5 and 72.5, so the edge lies -27.5 / -100
                // = 0.275 of the way to the next pixel.
                if (here * next < 0)
                    edges.OfferToTexelsAround(Vec2(x, y) + Vec2(way) * (here / (here - next)));
            }
        }
    }
    // The third sweep carries on, to the right and upwards, what the second has brought down or to
    // the left.
    for (const int direction : {1, -1, 1}) edges.Spread(direction);

    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            // The distance has no sign of its own; the coverage at the centre supplies it,
            // positive inside.
            const float inside = std::copysign(edges.Distance({x, y}), depth(edges.CenterPixel({x, y})));
            // At a reach of 8, 4 pixels inside give 0.5 + 4 / 16 = 0.75, stored as 191 in all four
            // channels.
            field.At(x, y) = Vec4(Clamp01(0.5f + inside / (2 * reach)) * 255 + 0.5f);
        }
    }
    return field;
}

}  // namespace engine::render
