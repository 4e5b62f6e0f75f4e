#pragma once

#include "engine/core/component.h"
#include "framework/input/input_observer.h"

namespace VTools::UI {

/// Gives a key to the top popup if one is up, and else to the current screen.
/// An InputManager must be told to notify it.
class OnBackKey : public engine::Component, public Adapters::IInputObserver {
public:
    void Notify(engine::Key keyCode) override;
};

}  // namespace VTools::UI
