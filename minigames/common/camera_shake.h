#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace minigames {

/// Jolts its object about the place where it stood, and then puts it back there.
class CameraShake : public engine::Component {
public:
    float shakeDuration = 1;
    /// The radius of the jolts.
    float shakeAmount = 0.5f;
    /// How many seconds of the duration pass in one second.
    float decreaseFactor = 1;

    /// A shake that is running begins again, about the same place.
    void Start();
    bool IsShaking() const { return secondsLeft_ > 0; }

private:
    void OnFrame() override;

    engine::Vec3 restPosition_;
    float secondsLeft_ = 0;
};

}  // namespace minigames
