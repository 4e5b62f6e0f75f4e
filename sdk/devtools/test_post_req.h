#pragma once

#include "engine/core/component.h"

namespace KUVSDK {

/// Asks the voice-room service for one room, and logs the answer.
class testPostReq : public engine::Component {
    void OnStart() override { Run(Post()); }

    engine::Routine Post();
};

}  // namespace KUVSDK
