#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handler.h"

namespace engine {

/// Base of what the player operates. Its whole box takes taps, with or without a graphic.
class Control : public Component, public PointerHandler {
public:
    /// Raised when IsPressed or its own interactable flag changes, for whatever gives it its look.
    Event<> StateChanged;
    /// Raised for each click, just before the control acts on it, for whatever gives it its sound.
    Event<> Tapped;

    /// False also while a Group above it is not interactable.
    bool IsInteractable() const;
    /// Its own flag alone, which is what its look goes by.
    bool IsInteractableItself() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressingTouch_.has_value(); }

protected:
    void OnAttach() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) final;
    /// A whole click by the finger that came down first, with the control interactable at both its ends.
    virtual void OnActivate() {}

private:
    std::optional<int> pressingTouch_;
    std::optional<int> releasedTouch_;
    bool interactable_ = true;
};

}  // namespace engine
