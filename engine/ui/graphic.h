#pragma once

#include "engine/render/visual.h"
#include "engine/ui/box.h"

namespace engine {

/// Base of what is painted into a box. It adds a box to an object that has none.
class Graphic : public Visual {
public:
    /// Whether it stops a tap, even where it is clear. A control's box does so by itself.
    bool takesTaps = false;

    Box& GetBox() const { return *box_; }

protected:
    void OnAttach() override { box_ = BoxOf(GetObject()); }

private:
    Ref<Box> box_;
};

}  // namespace engine
