#pragma once

#include "engine/core/object.h"

namespace bowling {

/// Eases its object after a moving mount, so that the mount's corners and jolts reach the picture softened.
class SteadyLens : public engine::Component {
public:
    engine::Ref<engine::Object> mount;
    /// It closes about two thirds of a gap in this time.
    float lagSeconds = 0.1f;

    /// Takes the mount's pose at once, at the end of this frame.
    void Cut() { cuts_ = true; }

private:
    void OnLateFrame() override;

    bool cuts_ = true;
};

}  // namespace bowling
