/*
 * Brings an enemy from its spline path to its slot in the formation. Once the follower has passed
 * a randomly drawn share of the path, it is switched off and the ship flies straight to the slot,
 * where it turns upright and this component disables itself.
 */
#include "minigames/space/enemies/enemy_still.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace SpaceShooter {

namespace {

constexpr float kEarliestLeave = 0.7f;
constexpr float kUnitsPerSecond = 5;

}  // namespace

void EnemyStill::OnEnable() {
    still = transition = attacking = false;
    leavePercentage = engine::Random().Range(kEarliestLeave, 1.0f);
}

void EnemyStill::OnFrame() {
    if (transition) {
        FlyToSlot();
    } else if (pathFollower->Laps() > leavePercentage) {
        LeavePath();
    }
}

void EnemyStill::LeavePath() {
    pathFollower->SetEnabled(false);
    transition = true;
    // An enemy's nose points down its own y axis.
    const engine::Vec3 away = GetObject().Position() - gridPosition;
    // Points the y axis away from the slot, so that the nose faces it: for a slot straight to the
    // right, away is (-1, 0) and the angle is 90 degrees.
    GetObject().SetWorldEuler({0, 0, glm::degrees(std::atan2(-away.x, away.y))});
}

void EnemyStill::FlyToSlot() {
    const engine::Vec3 next =
        engine::MoveTowards(GetObject().Position(), gridPosition, kUnitsPerSecond * engine::Time::Delta());
    GetObject().SetPosition(next);
    // The exact comparison relies on MoveTowards ending on the target itself.
    if (next != gridPosition) return;
    transition = false;
    still = true;
    GetObject().SetRotation({});
    SetEnabled(false);
}

}  // namespace SpaceShooter
