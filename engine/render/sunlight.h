#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// The scene's light and air. It shines along its object's z axis. A scene without one is lit from above.
class Sunlight : public Component {
public:
    Color color{0.75f, 0.73f, 0.68f};
    /// Scales `color`.
    float intensity = 1;
    /// What reaches surfaces that face up and down without the sun.
    Color skyLight{0.50f, 0.52f, 0.60f};
    Color groundLight{0.32f, 0.29f, 0.30f};

    /// How much of the sun a shadow takes; 0 draws no shadows.
    float shadowStrength = 0.8f;
    /// Shadows are drawn within this distance of the object's position; keep it small for sharp ones.
    float shadowRadius = 10;

    /// Meshes fade into `fogColor` between these distances from the camera; an end of 0 means no fog.
    float fogStart = 0;
    float fogEnd = 0;
    Color fogColor = kBlack;
};

}  // namespace engine
