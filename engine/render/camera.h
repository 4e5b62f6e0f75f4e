#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows the world along its object's z axis, over the whole screen.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// On a screen narrower than this (width over height), the view grows taller instead of losing its sides.
    float minAspect = 0;
    float nearPlane = 0.1f;
    float farPlane = 500;
    LayerMask layers = kAllLayers;
    /// Cameras draw in rising order. The first paints the background; each later one draws over the rest.
    int order = 0;

    /// The background is a gradient or, when there is a `backdrop`, that picture scaled to cover the screen.
    Color skyTop = kBlack;
    Color skyBottom = kBlack;
    Sprite backdrop;

    /// The running camera of the lowest order, or empty.
    static Ref<Camera> Main();

    /// Logical pixels in x and y, and in z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen, float distance) const;
    Ray ScreenRay(Vec2 screen) const;
    /// Half the width and height that it sees at that distance.
    Vec2 HalfExtent(float distance = 0) const;
    Mat4 ViewProjection() const;

private:
    static Refs<Camera>& Running();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
