#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/physics/contact.h"

namespace BubbleShooter {

/// The bottom of the field. When the board reaches it, it is sent back up, and a life is lost where there
/// are lives; the match counts them and ends with the last.
class DetectTrigger : public engine::Component, public engine::ContactHandler {
public:
    std::function<void()> OnHitBubble;
    /// What the player sees of it.
    engine::Ref<engine::Object> line;
    /// Seconds after a hit in which no other counts.
    float coolDownDuration = 1;
    /// It is cooling down.
    bool isHitted = false;

private:
    void OnTriggerEnter(const engine::Contact& contact) override;
    void OnLateFrame() override;

    float coolDown = 0;
};

}  // namespace BubbleShooter
