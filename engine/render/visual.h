#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

class Painter;

/// Base of all that is painted rather than lit: sprites, text, particles, trails and UI graphics.
/// In the world, visuals follow the meshes, by sort order and then from far to near. Under a canvas they
/// are painted in tree order, and their units are logical pixels.
class Visual : public Component {
public:
    Color color = kWhite;
    int sortOrder = 0;

    bool IsVisible() const { return IsEnabled(); }
    void SetVisible(bool visible) { SetEnabled(visible); }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The painter's transform is the object's. Must change nothing that logic can see.
    virtual void Paint(Painter& painter) const = 0;
};

/// Marks the root of a subtree that is painted over the cameras' pictures instead of through them.
class Overlay : public Component {
public:
    /// Higher ones are painted later, and get taps first.
    int sortOrder = 0;

    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace engine
