#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/render/visual.h"

namespace engine {

/// A smooth ribbon, facing the viewer, along the way its object has lately come.
class Trail : public Visual {
public:
    /// How long a point of the way is kept, in game seconds; 0 shows nothing.
    float seconds = 0.5f;
    float headWidth = 0.2f;
    float tailWidth = 0;
    /// Multiplies `color` at the tail.
    Color tailTint{1, 1, 1, 0};
    /// Stretched along the ribbon; none gives soft edges.
    Sprite sprite;
    Blend blend = Blend::Alpha;

    void Clear();
    void Paint(Painter& painter) const override;

private:
    struct Point {
        Vec3 position;
        float ageSeconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Follow();
    std::vector<Point> SmoothedWay() const;

    /// In the world, oldest first.
    std::vector<Point> way_;
};

}  // namespace engine
