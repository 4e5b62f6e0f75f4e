/*
 * Moves one toy between resting, being carried by a finger, dropping and sitting frozen in the
 * slot. A press picks it up, each frame then follows that touch until it ends, and Release starts
 * a short, hard pull downwards that lasts until its time is up or something is hit. The end of
 * each frame brings the toy back inside the table's bounds, which are measured again when the
 * screen is resized.
 */
#include "minigames/match3d/item.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/common/match.h"

namespace Match3D {
namespace {

using engine::Vec2;
using engine::Vec3;
using minigames::Match;

constexpr float kSettleSeconds = 1;
const Vec3 kSettleMin{-1.4f, -1, -3};
const Vec3 kSettleMax{1, 1, 3};

constexpr float kCarryHeight = 3.5f;
constexpr float kCarryScale = 1.5f;
constexpr float kCarryDegreesPerFrame = 1;
constexpr float kPullGravities = 100;
constexpr float kPullSeconds = 0.07f;
/// Unless it is being dropped. A drop is fast enough to blow the heap off the table otherwise.
constexpr float kTopSpeed = 5;

}  // namespace

void item::OnCreate() {
    MeasureTable();
    engine::Screen::Resized.Listen(*this, &item::MeasureTable);
    After(kSettleSeconds, [this] { uppositionbool = true; });
}

void item::Freeze() {
    LeaveHand();
    EndDrop();
    rb->isKinematic = true;
}

void item::Throw(Vec3 velocity) {
    // Ends the drop first, so that the speed cap applies to the throw.
    EndDrop();
    rb->SetVelocity(velocity);
}

void item::DestroyItem() {
    Collected.Raise(*this);
    GetObject().Destroy();
}

void item::OnPointerDown(const engine::PointerEvent& press) {
    if (IsHeld() || !Match::Current()->IsPlaying()) return;
    EndDrop();
    finger_ = press.touchId;
    rb->isKinematic = false;
    rb->useGravity = false;
    // Has to come before UnderFinger, which takes its depth from Screenpoint.z. The offset then
    // keeps the toy from jumping to the finger's middle.
    Screenpoint = engine::Camera::Main()->WorldToScreen(GetObject().Position());
    offset = GetObject().Position() - UnderFinger(press.position);
    minigames::PlaySound("match3d/lift");
}

void item::OnFrame() {
    if (!IsHeld()) return;
    const auto touches = engine::Input::Touches();
    const auto touch = std::ranges::find(touches, *finger_, &engine::Touch::id);
    // The touch may be gone without an end phase having been seen; the toy is let go all the same.
    if (touch == touches.end() || !Match::Current()->IsPlaying()) return Release();

    // Also done in the touch's last frame, so that the toy drops from where the finger left.
    Carry(touch->position);
    if (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled) Release();
}

Vec3 item::UnderFinger(Vec2 finger) const {
    return engine::Camera::Main()->ScreenToWorld(finger, Screenpoint.z);
}

void item::Carry(Vec2 finger) {
    engine::Object& object = GetObject();
    const Vec3 place = UnderFinger(finger) + offset;
    object.SetPosition({place.x, kCarryHeight, place.z});
    object.SetRotation(engine::AngleAxis(kCarryDegreesPerFrame, engine::kUp) * object.Rotation());
    object.SetLocalScale(kCarryScale);
    // Cancels what physics added since the last frame, so that the toy does not drift or shoot off
    // when released.
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

void item::Release() {
    LeaveHand();
    isDropping_ = rb->continuous = applyforce = true;
    pull_ = After(kPullSeconds, [this] { applyforce = false; });
}

void item::LeaveHand() {
    finger_.reset();
    rb->useGravity = true;
    GetObject().SetLocalScale(1);
}

void item::EndDrop() {
    pull_.Stop();
    isDropping_ = rb->continuous = applyforce = false;
}

void item::OnCollisionEnter(const engine::Contact&) {
    if (!isDropping_) return;
    EndDrop();
    minigames::PlaySound("match3d/drop");
}

void item::OnFixedStep() {
    const float speed = glm::length(rb->Velocity());
    if (isDropping_ || speed <= kTopSpeed) return;
    // At speed 8 the factor is 5 / 8 = 0.625, for spin and travel alike.
    rb->SetAngularVelocity(rb->AngularVelocity() * (kTopSpeed / speed));
    rb->SetVelocity(rb->Velocity() * (kTopSpeed / speed));
}

void item::OnLateFrame() {
    if (applyforce && !HintBool) rb->AddForce(engine::Physics::Gravity() * (kPullGravities * rb->mass));
    StayOnTable();
}

void item::StayOnTable() {
    const Vec3 position = GetObject().Position();
    Vec3 allowed = uppositionbool ? position : glm::clamp(position, kSettleMin, kSettleMax);
    allowed.x = glm::clamp(allowed.x, table_.min.x, table_.max.x);
    // The Rect lies in the table's plane, so its y holds world z.
    allowed.z = glm::clamp(allowed.z, table_.min.y, table_.max.y);
    if (position.z < table_.min.y) engine::Log::Info("Keep running");
    if (allowed != position) GetObject().SetPosition(allowed);
}

}  // namespace Match3D
