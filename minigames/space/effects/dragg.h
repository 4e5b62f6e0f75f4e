#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/physics/contact.h"
#include "engine/ui/label.h"

namespace SpaceShooter {

/// A probe for trying colliders by hand: drag it about, and it says what kind of contact it met.
class Dragg : public engine::Component, public engine::DragHandler, public engine::ContactHandler {
public:
    engine::Ref<engine::Label> text;

private:
    void OnDrag(const engine::PointerEvent& event) override;
    void OnTriggerEnter(const engine::Contact&) override { text->SetText("Trigger"); }
    void OnCollisionEnter(const engine::Contact&) override { text->SetText("collision"); }
};

}  // namespace SpaceShooter
