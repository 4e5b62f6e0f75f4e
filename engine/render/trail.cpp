/*
 * Records where its object has been and paints that way as a ribbon turned towards the viewer. In
 * the presentation phase Follow ages the points of way_, drops the expired ones and adds the
 * newest at the back, which keeps them oldest first. Paint leaves way_ as it is: it takes a
 * rounded copy from SmoothedWay and lays two triangles along each step of it.
 */
#include "engine/render/trail.h"

#include <algorithm>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/internal/sprite_data.h"

namespace engine {
namespace {

constexpr int kSmoothingRounds = 2;
/// Steps shorter than this share of the ribbon's width have no steady direction.
constexpr float kShortestStepShare = 0.05f;

}  // namespace

void Trail::OnEnable() {
    Loop::Presentation.Listen(*this, &Trail::Follow);
}

void Trail::OnDisable() {
    Loop::Presentation.Remove(*this);
    // Points do not age while disabled, so without this a trail enabled elsewhere would be joined
    // to its old place.
    Clear();
}

void Trail::Clear() {
    way_.clear();
}

void Trail::Follow() {
    for (Point& point : way_) point.ageSeconds += Time::Delta();
    std::erase_if(way_, [this](const Point& point) { return point.ageSeconds >= seconds; });
    if (seconds <= 0) return;

    const Vec3 position = GetObject().Position();
    // The step is measured from the last kept point, so slow movement adds up until it counts. At
    // a headWidth of 0.2 the limit is 0.01.
    if (way_.empty() || glm::distance(position, way_.back().position) > headWidth * kShortestStepShare) {
        way_.push_back({position});
    } else if (way_.size() == 1) {
        // At rest a lone point stays new, so the ribbon starts fresh when the object moves off.
        way_.back().ageSeconds = 0;
    }
}

std::vector<Trail::Point> Trail::SmoothedWay() const {
    // Needs at least one point, which Paint ensures. A round doubles the count, so 3 points become
    // 6, then 12, with both ends kept in place.
    std::vector<Point> way = way_;
    for (int round = 0; round < kSmoothingRounds; ++round) {
        // Cutting every corner off turns the frames' straight steps into a curve.
        std::vector<Point> smoother{way.front()};
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            for (const float share : {0.25f, 0.75f}) {
                smoother.push_back({Lerp(way[i].position, way[i + 1].position, share),
                                    Lerp(way[i].ageSeconds, way[i + 1].ageSeconds, share)});
            }
        }
        smoother.push_back(way.back());
        way = std::move(smoother);
    }
    return way;
}

void Trail::Paint(Painter& painter) const {
    if (way_.size() < 2 || seconds <= 0) return;
    const std::vector<Point> way = SmoothedWay();
    const Vec3 viewDirection = painter.ViewRotation() * kForward;
    // A young trail tapers over its whole length too.
    const float oldestSeconds = way.front().ageSeconds;

    std::vector<PaintVertex> triangles;
    PaintVertex lastLeft;
    PaintVertex lastRight;
    for (size_t i = 0; i < way.size(); ++i) {
        const Vec3 along = way[std::min(i + 1, way.size() - 1)].position - way[i > 0 ? i - 1 : 0].position;
        const float age = InverseLerp(0, oldestSeconds, way[i].ageSeconds);
        const Vec3 side =
            Normalized(glm::cross(viewDirection, along)) * Lerp(headWidth, tailWidth, age) / 2.0f;
        const Color shade = color * Lerp(kWhite, tailTint, age);
        const PaintVertex left{way[i].position + side, {1 - age, 1}, shade};
        const PaintVertex right{way[i].position - side, {1 - age, 0}, shade};
        if (i > 0) triangles.insert(triangles.end(), {lastRight, lastLeft, left, lastRight, left, right});
        lastLeft = left;
        lastRight = right;
    }
    // The points are already in world space, so the object's transform must not apply again.
    painter.SetTransform(Mat4{1});
    painter.Triangles(sprite ? sprite : render::SoftBand(), triangles, blend);
}

}  // namespace engine
