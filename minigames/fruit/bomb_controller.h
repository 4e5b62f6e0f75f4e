#pragma once

#include "engine/core/component.h"

namespace FruitChopper {

/// Throws its bomb up, and removes it once it has fallen out of sight.
class BombController : public engine::Component {
public:
    /// The height below which it is gone.
    float lowestY = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace FruitChopper
