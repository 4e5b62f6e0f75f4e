#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

/// Lays the UI out and delivers presses and drags, for as long as it lives. Make it after the
/// InputSystem, whose frame it reads.
class UiSystem : public Tracked {
public:
    /// `pickWorld` gives the object under a point of the screen where no UI stops the tap.
    explicit UiSystem(std::function<Ref<Object>(Vec2)> pickWorld);
    ~UiSystem() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

namespace Ui {

/// The topmost UI object that takes taps at a point of the screen, or empty.
Ref<Object> HitTest(Vec2 screenPoint);
bool IsPointerOverUi();
/// The control that was pressed last.
Ref<Object> Selected();

/// A UI object that can be seen.
struct Element {
    Ref<Object> object;
    /// Without tags; empty if it has no label.
    std::string text;
    /// As far as masks and the screen show it.
    Rect screenRect;
    /// It reacts to taps, and one at its centre would reach it.
    bool takesTaps = false;
    bool textIsCut = false;
};

/// In the order they are painted.
std::vector<Element> VisibleElements();

}  // namespace Ui
}  // namespace engine
