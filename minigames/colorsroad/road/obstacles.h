#pragma once

#include <vector>

#include "engine/core/template.h"
#include "minigames/colorsroad/road/road_spline.h"

namespace ColorsRoad {

/// Marks a ball that stands on the road.
class BallObstaclData : public engine::Component {
public:
    int ColorIndex = 0;
};

/// Something that stands on a segment.
class BallObstacleBase : public engine::Component {
public:
    engine::Ref<RoadSpline> myPath;
    float distance = 0;
    int colorIndex = 0;
    /// One for each colour.
    std::vector<engine::Template> balls;
    /// Its children are the slots for balls.
    engine::Ref<engine::Object> ballsParent;

    /// Puts it at its distance along its path.
    virtual void Init() { myPath->Place(GetObject(), distance); }

protected:
    /// In place of whatever `slot` holds.
    void PutBall(engine::Ref<engine::Object> slot, int color) const;
};

/// A row across the road with one ball of each colour, in a random order.
class BallsObstacleManager : public BallObstacleBase {
private:
    void OnCreate() override;
};

/// One ball of `colorIndex`, which goes wherever `parent` does.
class MovableBallObstacle : public BallObstacleBase {
public:
    engine::Ref<engine::Object> parent;

private:
    void OnCreate() override { PutBall(parent, colorIndex); }
};

/// A gate, which gives the player its colour.
class JumpManager : public engine::Component {
public:
    int colorIndex = 0;
    /// One look for each colour.
    std::vector<engine::Template> colors;
    engine::Ref<engine::Object> meshParent;

    void ChangeColor(int index);
};

/// Holds a gate of `colorIndex`.
class JumpsPlacer : public BallObstacleBase {
public:
    engine::Ref<JumpManager> gate;

    void Init() override;
};

}  // namespace ColorsRoad
