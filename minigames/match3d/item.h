#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "minigames/match3d/level_data.h"
#include "minigames/match3d/screen_bounds.h"

namespace Match3D {

/// A toy on the table, which a finger can lift, carry and drop.
class item : public engine::Component, public engine::PointerHandler, public engine::ContactHandler {
public:
    engine::Event<item&> Collected;

    ItemTemplate kind;
    engine::Ref<engine::Body> rb;
    /// The angles at which it is shown in the slot.
    engine::Vec3 RotationValues;
    ScreenBounds bounds{.offsetxminvalue = 0.18f, .offsetxmaxvalue = -0.15f};
    /// Spares it the pull after a release.
    bool HintBool = false;

    bool IsHeld() const { return finger_.has_value(); }
    bool IsFrozen() const { return rb->isKinematic; }

    void SetRotation() { GetObject().SetWorldEuler(RotationValues); }
    /// Holds it where it is, until a finger takes it again.
    void Freeze();
    void Throw(engine::Vec3 velocity);
    void DestroyItem();

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPointerDown(const engine::PointerEvent& press) override;
    void OnCollisionEnter(const engine::Contact& contact) override;

    void MeasureTable() { table_ = bounds.OnTable(); }
    engine::Vec3 UnderFinger(engine::Vec2 finger) const;
    void Carry(engine::Vec2 finger);
    void Release();
    void LeaveHand();
    void EndDrop();
    void StayOnTable();

    engine::Rect table_;
    std::optional<int> finger_;
    /// Where it was on the screen when it was pressed, and its distance from the finger on the table.
    engine::Vec3 Screenpoint;
    engine::Vec3 offset;
    /// Its first second, in which it is kept near the spawn point, is over.
    bool uppositionbool = false;
    bool applyforce = false;
    engine::Job pull_;
    /// Released, and has not hit anything yet.
    bool isDropping_ = false;
};

}  // namespace Match3D
