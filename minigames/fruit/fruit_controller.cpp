/*
 * Handles the two ways a fruit ends, each through a trigger on a different part of it. A blade
 * contact marks the fruit as cut, swaps it for two thrown halves and adds points. A catch zone
 * contact removes it, and reads the same mark to decide whether points are lost.
 */
#include "minigames/fruit/fruit_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "minigames/fruit/audio_manager.h"
#include "minigames/fruit/game_manager.h"
#include "minigames/fruit/spin.h"
#include "minigames/fruit/tags.h"

namespace FruitChopper {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kHalvesLifeSeconds = 4;
constexpr float kHalfImpulse = 3;

Vec3 DrawHalfTorque() {
    engine::RandomSource& random = engine::Random();
    const Vec3 axis{random.Range(-10, 10), random.Range(-4, 4), random.Range(-10, 10)};
    const float sway = random.Range(-2.0f, 2.5f);
    return axis * sway * random.Range(-20.0f, 20.0f);
}

}  // namespace

void FruitController::OnTriggerEnter(const engine::Contact& contact) {
    const engine::Ref<GameManager> game = GameManager::instance;
    // The mark keeps a second blade contact from scoring the same fruit again.
    if (contact.otherObject->Tag() != kBladeTag || isCut || !game || !game->gameStart) return;
    isCut = true;

    const Vec3 place = GetObject().Position();
    ThrowHalves(engine::Normalized(Vec2{contact.otherObject->Position() - place}));
    AudioManager::instance->Play("fruit/slice", 1, engine::Random().Range(0.85f, 1.2f));
    GetObject().Parent()->Destroy();
    ++game->count;
    game->IncrementScore(kFruitPoints, place);
}

// A cut along (0.6, -0.8) is flipped to (-0.6, 0.8), and the halves are turned so that their up
// axis follows it.
void FruitController::ThrowHalves(Vec2 cutDirection) {
    // Of the cut's two directions the upward one, which leaves the first half on the right.
    const Vec3 cut{cutDirection.y < 0 ? -cutDirection : cutDirection, 0};
    const auto halves = engine::Instantiate(fruitSlicedTemplate, GetObject().Position(),
                                            engine::FromToRotation(engine::kUp, cut));
    for (int i = 0; i < halves->ChildCount(); ++i) {
        engine::Body& half = *halves->Child(i)->Get<engine::Body>();
        // Child 0 goes right and the other left, so the order of children in the template matters.
        half.AddImpulse({i == 0 ? kHalfImpulse : -kHalfImpulse, kHalfImpulse, 0});
        Spin(half, DrawHalfTorque() * engine::Time::FixedStep());
    }
    halves->DestroyAfter(kHalvesLifeSeconds);
}

void FruitTriggering::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.otherObject->Tag() != kCatchZoneTag) return;
    // The sensor sits under the flesh and the flesh under the root, so this removes the whole
    // fruit.
    GetObject().Parent()->Parent()->Destroy();
    if (!fruitController->isCut && GameManager::instance) {
        GameManager::instance->IncrementScore(-kFruitPoints, GetObject().Position());
    }
}

}  // namespace FruitChopper
