/*
 * Every change of `on_` goes through one private setter, which stores the new value first, then
 * switches off the other toggles of the group, and raises the events last.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    Set(on, Notice::Loud);
}

void Toggle::SetOnQuietly(bool on) {
    Set(on, Notice::Quiet);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_) std::erase(group_->members_, Ref<Toggle>(this));
    group_ = group;
    if (!group) return;
    std::erase(group->members_, Ref<Toggle>());
    for (const Ref<Toggle>& other : Refs<Toggle>(group->members_)) {
        if (on_) other->SetOnQuietly(false);
    }
    group->members_.push_back(this);
}

void Toggle::OnActivate() {
    if (on_ && group_ && !group_->allowAllOff) return;
    SetOn(!on_);
}

void Toggle::Set(bool on, Notice notice) {
    // Because the value is stored before anyone is told, a listener that sets it again ends here.
    if (std::exchange(on_, on) == on) return;
    if (on && group_) {
        // Goes over a copy, as a listener may change the group's members meanwhile.
        for (const Ref<Toggle>& other : Refs<Toggle>(group_->members_)) {
            if (other && other != this && on_) other->Set(false, notice);
        }
        // A listener of the one that went off may have chosen yet another, and that choice stands.
        if (!on_) return;
    }
    StateChanged.Raise();
    if (notice == Notice::Loud) Changed.Raise(on);
}

}  // namespace engine
