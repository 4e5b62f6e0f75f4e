#pragma once

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"

namespace bowling {

/// One pin, numbered by the last character of its object's name. Its length lies along its own z axis, so
/// it stands at a local x angle of -90 and lies at one near 0.
class PinBehaviour : public engine::Component, public engine::ContactHandler {
public:
    engine::Ref<engine::Body> body;
    engine::Template hitEffect;

    int pinNumber = 0;
    /// Touched by the ball in this roll.
    bool isPinHitted = false;
    /// Counted as down in this roll.
    bool Q = false;

    /// How many pins of the rack are not down.
    static int RemainingPins();
    static bool IsAnyHit(const engine::Refs<PinBehaviour>& pins);
    /// Stands it up for the next roll, or takes it away if it is down and the frame goes on.
    void ResetPin();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Contact& contact) override;

    bool IsHidden() const;
    void SetDown(bool down) const;
    /// 90 when it stands and 0 when it lies.
    float DegreesFromLying() const;
    bool HasFallen() const;

    engine::Vec3 startPos;
    engine::Quat startRot;
};

}  // namespace bowling
