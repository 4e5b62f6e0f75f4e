#pragma once

#include <concepts>
#include <vector>

#include "engine/core/component.h"
#include "framework/input/adapters.h"
#include "framework/input/input_observer.h"

namespace VTools::Adapters {

/// Holds a component that observes keys, for as long as that lives.
class InputContainer {
public:
    InputContainer() = default;
    template <std::derived_from<IInputObserver> Observer>
    InputContainer(engine::Ref<Observer> observer) : component(observer) {}

    IInputObserver* Result() const { return dynamic_cast<IInputObserver*>(component.Get()); }

private:
    engine::Ref<engine::Component> component;
};

/// Tells observers of a key in the frame in which it goes down:
/// `manager->inputControls = {{Key::Escape, {backKey}}};`
class InputManager : public engine::Component {
public:
    struct InputControls {
        DigitalOneShotControl oneShotControl;
        std::vector<InputContainer> observers;
    };

    std::vector<InputControls> inputControls;

private:
    void OnFrame() override;
};

}  // namespace VTools::Adapters
