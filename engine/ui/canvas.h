#pragma once

#include "engine/core/object.h"
#include "engine/render/visual.h"

namespace engine {

/// The root of a tree of UI objects. Its box is the logical screen. One inside another keeps its own box,
/// and only takes its subtree out of tree order to be painted at its own sort order.
class Canvas : public Overlay {
public:
    explicit Canvas(int order = 0) { sortOrder = order; }

    void Paint(Painter& painter) const override;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { CoverScreen(); }
    void CoverScreen();
};

/// A new root object with a canvas.
Ref<Object> AddCanvas(std::string name, int sortOrder = 0);

/// Keeps its box on the part of the screen that no notch or system bar covers.
/// Its parent should cover the screen; inside another safe area it fills its parent.
class SafeArea : public Component {
    void OnAttach() override;
    void OnEnable() override { Fit(); }
    void Fit();
};

/// Fades, or shuts off, a whole subtree.
class Group : public Component {
public:
    float alpha = 1;
    /// When false, the controls inside look as they are but do not react.
    bool interactable = true;
    /// When false, taps pass through the subtree to whatever is beneath.
    bool takesTaps = true;
};

/// Shows, and lets taps reach, only what of its subtree lies inside its box.
class Mask : public Component {
public:
    /// Half the box's side makes a circle.
    float cornerRadius = 0;

private:
    void OnAttach() override;
};

}  // namespace engine
