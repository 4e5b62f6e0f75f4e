#pragma once

#include "engine/physics/contact.h"

namespace HelixJump {

class HelixController;

/// Hangs between two rings; the ball that touches it breaks through the next five.
class ArrowPowerUp : public engine::Component, public engine::ContactHandler {
public:
    engine::Ref<HelixController> tower;

private:
    void OnFrame() override;
    void OnTriggerEnter(const engine::Contact& contact) override;
};

}  // namespace HelixJump
