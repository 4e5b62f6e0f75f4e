#pragma once

#include "engine/core/object.h"
#include "engine/render/visual.h"

namespace bowling {

/// Keeps a patch of shade on the boards below the ball. The light's own shadows cover only the pin deck.
class BallShadow : public engine::Component {
public:
    engine::Ref<engine::Object> ball;
    engine::Ref<engine::Visual> patch;

private:
    void OnLateFrame() override;
};

}  // namespace bowling
