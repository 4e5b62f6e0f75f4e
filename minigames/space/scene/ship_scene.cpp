/*
 * Builds the ship as one object tree and wires its parts into PlayerController. The hull, flames,
 * cannons, shield and bursts are children of the ship, and the controller later shows, plays or
 * triggers them through the references set here. Animation clips find parts by child name and the
 * controller triggers states by name, so a renamed child or state must be renamed in both places.
 * AddShip leaves the match, camera, camera shake and health label unset, and the caller has to
 * assign them before play.
 */
#include "minigames/space/scene/ship_scene.h"

#include "framework/look/look.h"
#include "minigames/space/scene/props.h"

namespace SpaceShooter {

namespace {

using engine::Animator;
using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::ParticleEmitter;
using engine::Ref;

// Particles live at most 0.28 s, so at 60 a second about 17 burn at once in each flame, and the
// fastest reach 3 * 0.28 = 0.84 units below the nozzle.
void AddExhaust(Ref<Object> ship, float x) {
    const engine::ParticleEffect flame{.colors = {look::kSky, look::kSky.Lighter(0.6f)},
                                       .blend = engine::Blend::Additive,
                                       .perSecond = 60,
                                       .loop = true,
                                       .direction = -engine::kUp,
                                       .spreadDegrees = 5,
                                       .lifeSeconds = {0.15f, 0.28f},
                                       .speed = {2, 3},
                                       .size = {0.22f, 0.3f},
                                       .endScale = 0.3f};
    ship->AddChild("Exhaust", {x, -0.44f, 0})->Add<ParticleEmitter>(flame)->sortOrder = kExhaustOrder;
}

Ref<ParticleEmitter> AddBurst(Ref<Object> ship, engine::Color color) {
    const auto burst = ship->AddChild("Burst")->Add<ParticleEmitter>(Sparks(36, color));
    // The burst waits for the controller to call Play, or it would go off as soon as the ship
    // appears.
    burst->playOnEnable = false;
    burst->sortOrder = kSparkOrder;
    return burst;
}

Ref<Object> AddHiddenPart(Ref<Object> ship, const std::string& name, const std::string& picture,
                          int sortOrder) {
    const Ref<Object> part = ship->AddChild(name);
    AddPicture(part, picture, sortOrder);
    // Starts hidden. The cannons and the shield are shown later through SetActive, and the ring by
    // its clip.
    part->SetActive(false);
    return part;
}

Ref<Animator> AddShipAnimator(Ref<Object> ship) {
    const auto unfold = [](const char* part) {
        // OutBack overshoots full size before settling. The 0.9 s fit within the 1.2 s for which
        // LevelUp holds fire.
        return Clip().ScaleEvenly(part, {{0, 0.3f}, {0.9f, 1, Ease::OutBack}});
    };
    // One blink takes 0.2 s, so the default 2 s of invincibility show ten. The cannons are listed
    // with the hull so that they blink along when they are out.
    Clip blink;
    for (const char* part : {"Hull", "SideCannon", "FrontCannons"})
        blink.Fade(part, {{0, 1}, {0.1f, 0.25f}, {0.2f, 1}});

    const auto animator = ship->Add<Animator>();
    // Invincible follows the flag that SetInvincible writes, while the two cannon states are
    // triggered by name and fall back to Idle when their clip ends.
    animator->AddState("Idle", Clip(1).Looping())
        .AddState("Invincible", blink.Looping())
        .AddState("SideCannons", unfold("SideCannon"), "Idle")
        .AddState("FrontCannons", unfold("FrontCannons"), "Idle")
        .AddTransition("", "Invincible", [](const Animator& a) { return a.Parameter("Invincible") != 0; })
        .AddTransition("Invincible", "Idle",
                       [](const Animator& a) { return a.Parameter("Invincible") == 0; });
    return animator;
}

/// A ring that spreads from the ship when it takes a power-up.
Ref<Animator> AddPowerUpRing(Ref<Object> ship) {
    // The animator sits on a holder that stays active, since the ring itself starts inactive.
    // Being separate from the ship's animator, it can play while the ship blinks or unfolds a
    // cannon.
    const Ref<Object> holder = ship->AddChild("PowerUpFlash");
    AddHiddenPart(holder, "Ring", "shield", kShieldOrder);
    Clip spread;
    spread.Show("Ring", 0, 0.45f)
        .ScaleEvenly("Ring", {{0, 0.4f}, {0.45f, 2, Ease::OutCubic}})
        .Fade("Ring", {{0, 1}, {0.45f, 0}});
    const auto animator = holder->Add<Animator>();
    animator->AddState("Idle", Clip(1).Looping()).AddState("Fire", spread, "Idle");
    return animator;
}

Ref<Object> AddShield(Ref<Object> ship) {
    const Ref<Object> shield = AddHiddenPart(ship, "Shield", "shield", kShieldOrder);
    // The empty path means the shield itself, which swells by 7% and back every 0.8 s.
    shield->Add<Animator>()->AddState("Hum",
                                      Clip().ScaleEvenly("", {{0, 1}, {0.4f, 1.07f}, {0.8f, 1}}).Looping());
    return shield;
}

}  // namespace

Ref<PlayerController> AddShip() {
    const Ref<Object> ship = Object::Create("Ship");
    // Placed before the controller is added, because its OnCreate takes the current position as
    // the first move target.
    ship->SetPosition({0, -3.2f, 0});
    // Smaller than the hull, so that a near miss is a miss.
    AddSensor(ship, kShipLayer, 0.27f);
    AddPicture(ship->AddChild("Hull"), "ship", kShipOrder);
    AddExhaust(ship, -0.15f);
    AddExhaust(ship, 0.15f);

    const auto player = ship->Add<PlayerController>();
    player->movementSpeed = 16;
    player->bullet = PlayerBulletTemplate();
    player->fireSound = engine::Sound("space/fire");
    player->powerUpSound = engine::Sound("space/power_up");
    // The order must match the ShootPoint enum in player_controller.cpp, which indexes this array.
    player->shootpoints = {
        ship->AddChild("Nose", {0, 0.55f, 0}), ship->AddChild("LeftSide", {-0.55f, 0.15f, 0}),
        ship->AddChild("RightSide", {0.55f, 0.15f, 0}), ship->AddChild("LeftFront", {-0.27f, 0.4f, 0}),
        ship->AddChild("RightFront", {0.27f, 0.4f, 0})};
    // Bullets fly along their own up direction, so these tilts send the front cannons' shots 10
    // degrees outward, left from the left one and right from the right one.
    player->shootpoints[3]->SetLocalEuler({0, 0, 10});
    player->shootpoints[4]->SetLocalEuler({0, 0, -10});
    player->sideCannon = AddHiddenPart(ship, "SideCannon", "side_cannons", kCannonOrder);
    player->frontCannons = AddHiddenPart(ship, "FrontCannons", "front_cannons", kCannonOrder);
    player->shieldObj = AddShield(ship);
    player->powerUpEffect = AddBurst(ship, look::kGold);
    player->explosion = AddBurst(ship, look::kAlert);
    player->powerupAnim = AddPowerUpRing(ship);
    player->anim = AddShipAnimator(ship);
    return player;
}

}  // namespace SpaceShooter
