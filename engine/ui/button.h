#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A control that is clicked.
class Button : public Control {
public:
    /// Hands over the button's object.
    Event<Ref<Object>> Clicked;

private:
    void OnActivate() override { Clicked.Raise(GetObject()); }
};

/// Has `action` called for each click on `button`, which gets a Button if it has none, while `owner` lives.
void OnClick(Ref<Object> button, const Tracked& owner, std::function<void()> action);

}  // namespace engine
