#pragma once

#include "engine/ui/box.h"

namespace qo::ludo::controller {

/// Sits on the marker of a pawn that may be chosen, and knows the marker's box and the pawn's.
class HighlightFollowPawn : public engine::Component {
public:
    engine::Ref<engine::Box> tr;
    engine::Ref<engine::Box> ptr;

private:
    void OnCreate() override {
        tr = engine::BoxOf(GetObject());
        ptr = engine::BoxOf(GetObject().Parent());
    }
};

}  // namespace qo::ludo::controller
