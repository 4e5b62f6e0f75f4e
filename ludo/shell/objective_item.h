#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace qo::ludo {

/// The parts of a row that shows how far an event's objective has come.
class ObjectiveItem : public engine::Component {
public:
    engine::Ref<engine::Label> objectiveNameText;
    engine::Ref<engine::Label> progressText;
    engine::Ref<engine::Slider> progressBar;
};

}  // namespace qo::ludo
