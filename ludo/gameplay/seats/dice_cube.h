#pragma once

#include "engine/ui/graphic.h"

namespace qo::ludo::gameplay {

class Dice;

/// Paints a dice as a solid cube that fills its box, turned as `pose` is. Unturned, it shows the dice's
/// value.
class DiceCube : public engine::Graphic {
public:
    engine::Ref<Dice> dice;
    engine::Ref<engine::Object> pose;

    void Paint(engine::Painter& painter) const override;
};

}  // namespace qo::ludo::gameplay
