#pragma once

#include "engine/core/component.h"

namespace KunaiThrow {

/// Makes the label on its object rise, fade and remove itself.
class DisplayScore : public engine::Component {
    void OnCreate() override;
};

}  // namespace KunaiThrow
