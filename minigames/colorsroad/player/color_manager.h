#pragma once

#include <vector>

#include "engine/core/template.h"

namespace ColorsRoad {

/// Gives the player its colour: a random one at first, and then that of each gate.
class ColorManager : public engine::Component {
public:
    /// One look for each colour, with an animator that has the state "ColorAnim".
    std::vector<engine::Template> balls;
    engine::Ref<engine::Object> meshParent;

    void ChangeColor(int index);

private:
    void OnStart() override;
};

}  // namespace ColorsRoad
