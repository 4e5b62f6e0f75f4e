#pragma once

#include "engine/ui/control.h"

namespace engine {

class Toggle;

/// Lets at most one of its toggles be on.
class ToggleGroup : public Component {
public:
    /// Whether a tap on the one that is on switches it off.
    bool allowAllOff = false;

private:
    friend class Toggle;

    Refs<Toggle> members_;
};

/// A control that a click switches on and off.
class Toggle : public Control {
public:
    /// Raised for every change, by a tap or by SetOn. The one that goes off in a group hears first.
    Event<bool> Changed;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    /// Raises only StateChanged.
    void SetOnQuietly(bool on);
    void SetGroup(Ref<ToggleGroup> group);

private:
    enum class Notice { Loud, Quiet };

    void OnActivate() override;
    void Set(bool on, Notice notice);

    Ref<ToggleGroup> group_;
    bool on_ = false;
};

}  // namespace engine
