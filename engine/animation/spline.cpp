/*
 * Turns points into cubic arcs and measures them, so that places can be looked up by distance. The
 * constructor fills arcs_ and the table distances_; Locate searches the table and yields an arc
 * and a parameter within it, from which the point or the direction is computed.
 */
#include "engine/animation/spline.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kStepsPerArc = 32;

}  // namespace

Spline::Spline(std::vector<Vec3> points, Ends ends) : ends_(ends) {
    const int count = static_cast<int>(points.size());
    if (count < 2) throw std::invalid_argument("A spline needs two points");

    // Beyond its ends an open path is taken to go straight on.
    const auto point = [&](int index) {
        // Adding count keeps the index -1 from giving a negative remainder.
        if (IsClosed()) return points[(index + count) % count];
        if (index < 0) return 2.0f * points[0] - points[1];
        return index < count ? points[index] : 2.0f * points[count - 1] - points[count - 2];
    };

    distances_.push_back(0);
    // A closed path has one arc more, from the last point back to the first.
    for (int i = 0; i < (IsClosed() ? count : count - 1); ++i) {
        const Vec3 chord = point(i + 1) - point(i);
        // Half the way between a point's two neighbours. The arcs on both sides use the same slope
        // there, so the direction does not jump.
        const Vec3 slopeOut = (point(i + 1) - point(i - 1)) / 2.0f;
        const Vec3 slopeIn = (point(i + 2) - point(i)) / 2.0f;
        const Arc arc{point(i), slopeOut, 3.0f * chord - 2.0f * slopeOut - slopeIn,
                      slopeOut + slopeIn - 2.0f * chord};
        arcs_.push_back(arc);
        for (int step = 0; step < kStepsPerArc; ++step) {
            const float t = static_cast<float>(step) / kStepsPerArc;
            // Sums straight steps. Two arcs make 65 entries: the leading 0 and 32 for each arc.
            distances_.push_back(distances_.back() +
                                 glm::distance(arc.Point(t), arc.Point(t + 1.0f / kStepsPerArc)));
        }
    }
}

Spline::Place Spline::Locate(float distance) const {
    if (arcs_.empty()) throw std::logic_error("Followed a spline that has no points");
    if (IsClosed() && Length() > 0) distance = Repeat(distance, Length());
    // Leaving out the first and last entries ensures that next has one before it and that the step
    // belongs to an arc, even for distances beyond the ends.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto step = static_cast<size_t>(next - distances_.begin() - 1);
    // Halfway through step 40 is arc 1 at 8.5 / 32.
    const float withinArc = static_cast<float>(step % kStepsPerArc) + InverseLerp(next[-1], *next, distance);
    return {arcs_[step / kStepsPerArc], withinArc / kStepsPerArc};
}

Vec3 Spline::PointAt(float distance) const {
    const Place place = Locate(distance);
    return place.arc.Point(place.t);
}

Vec3 Spline::DirectionAt(float distance) const {
    const Place place = Locate(distance);
    return place.arc.Direction(place.t);
}

}  // namespace engine
