/*
 * Lays the segments end to end, then keeps the road going by moving one that lies behind to the
 * front whenever the next is asked for. CreatePaths must have filled the ring before GetNextPath
 * or the road's width is asked for, since both wrap an index by the number of segments.
 */
#include "minigames/colorsroad/road/path_system.h"

#include "minigames/colorsroad/singletons.h"

namespace ColorsRoad {

namespace {

/// The gap between the segments of the first lap.
constexpr float kOpeningGap = 10;

engine::Vec3 Beyond(const engine::Object& end, float gap) {
    return end.Position() + end.Forward() * gap;
}

}  // namespace

void PathSystem::CreatePaths() {
    GetObject().DestroyChildren();
    instantiatedPaths.clear();
    engine::Vec3 position;
    engine::Quat heading;
    for (const engine::Template& recipe : paths) {
        const auto segment = engine::Instantiate(recipe, position, heading, GetObject())->Get<PathManager>();
        instantiatedPaths.push_back(segment);
        // Puts the end marker in place, from which the next segment's position and heading are
        // read below.
        segment->Init();

        position = Beyond(*segment->endPoint, startPointDistance);
        heading = segment->endPoint->Rotation();
        // Leaves just the turn about the y axis, so that the roll of the path's frames does not
        // tip the next segment over. What remains is shorter than a unit quaternion and has to be
        // normalized.
        heading.x = heading.z = 0;
        heading = glm::normalize(heading);
    }
}

void PathSystem::OnCreate() {
    currentPathIndex = 0;
    for (size_t i = 1; i < instantiatedPaths.size(); ++i) {
        const engine::Object& end = *instantiatedPaths[i - 1]->endPoint;
        engine::Object& segment = instantiatedPaths[i]->GetObject();
        segment.SetPosition(Beyond(end, kOpeningGap));
        segment.SetWorldEuler({end.WorldEuler().x, end.WorldEuler().y, 0});
    }
}

engine::Ref<PathManager> PathSystem::GetNextPath() {
    const int index = currentPathIndex % static_cast<int>(instantiatedPaths.size());
    // The first two calls move nothing. On the third, with four segments, index is 2: segment 0
    // goes beyond segment 3, while 1 and 2 stay where they are.
    if (currentPathIndex > 1) {
        // Three back in the ring is the segment furthest ahead.
        const auto front = Segment(index - 3);
        front->Init();
        engine::Object& spent = Segment(index - 2)->GetObject();
        spent.SetPosition(Beyond(*front->endPoint, startPointDistance));
        spent.SetRotation(engine::LookRotation(front->endPoint->Forward()));
        engine::Log::Info("Next path cycler");
        engine::Log::Info("Index Mod {}", index);
    }
    Singletons::instance->ChangeEnvironment();
    engine::Log::Info("Current Path{}", currentPathIndex);
    ++currentPathIndex;
    return Segment(index);
}

engine::Ref<PathManager> PathSystem::Segment(int index) const {
    const int count = static_cast<int>(instantiatedPaths.size());
    // The remainder of a negative number is negative in C++: for -1 of 4 it is -1, and adding 4
    // gives 3.
    return instantiatedPaths[(index % count + count) % count];
}

}  // namespace ColorsRoad
