#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace KunaiThrow {

/// Tumbles its object slowly about all three axes.
class RotateFlareHolder : public engine::Component {
public:
    engine::Vec3 degreesPerSecond{-30, -60, -12};

private:
    void OnFrame() override { GetObject().Rotate(degreesPerSecond * engine::Time::Delta()); }
};

}  // namespace KunaiThrow
