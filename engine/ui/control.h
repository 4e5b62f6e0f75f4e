#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handler.h"

namespace engine {

/// Base of what the player operates. Its whole box takes taps, with or without a graphic.
class Control : public Component, public PointerHandler {
public:
    /// Raised when IsPressed or its own interactable flag changes, for whatever gives it its look.
    Event<> StateChanged;

    /// False also while a Group above it is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const;
};

}  // namespace engine
