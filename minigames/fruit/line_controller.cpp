/*
 * Answers the blade's contacts by tag, and only during play. Fruit brings juice and feeds the
 * combo counter, whose clock OnFrame advances; a bomb brings a blast, a penalty and a lost life.
 * The points for the fruit itself come from FruitController, which handles the same contact on the
 * fruit's side.
 */
#include "minigames/fruit/line_controller.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "minigames/common/camera_shake.h"
#include "minigames/fruit/audio_manager.h"
#include "minigames/fruit/game_manager.h"
#include "minigames/fruit/tags.h"

namespace FruitChopper {
namespace {

using engine::Vec3;

constexpr float kJuiceLifeSeconds = 6;
constexpr float kPopupLifeSeconds = 2;
const Vec3 kJuiceOffset{0, 0, 1};
const Vec3 kComboOffset{0, 0, -5.8f};
const Vec3 kBlastOffset{0, 0, -6};
/// Keeps a combo's label clear of the fruit's own.
const Vec3 kComboLabelOffset{1.3f, 0, 0};

}  // namespace

void LineController::OnFrame() {
    combo_.Advance(engine::Time::Delta());
}

void LineController::OnTriggerEnter(const engine::Contact& contact) {
    if (!GameManager::instance || !GameManager::instance->gameStart) return;
    engine::Object& other = *contact.otherObject;
    if (other.Tag() == kFruitTag) HitFruit(other);
    // A bomb already marked for removal is skipped, so that it costs points and a life only once.
    if (other.Tag() == kBombTag && !other.IsDoomed()) HitBomb(other);
}

void LineController::HitFruit(engine::Object& fruit) {
    const Vec3 place = fruit.Position();
    if (const auto splash = splashes.find(fruit.Parent()->Name()); splash != splashes.end()) {
        engine::Instantiate(splash->second, place + kJuiceOffset)->DestroyAfter(kJuiceLifeSeconds);
    }
    // Cuts at 0, 0.2 and 0.4 seconds followed by one at 1.0 show the popup for 3 at the last
    // fruit.
    if (const int size = combo_.Cut()) {
        engine::Instantiate(comboPopups.at(size), place + kComboOffset)->DestroyAfter(kPopupLifeSeconds);
        AudioManager::instance->Play("fruit/combo");
        GameManager::instance->IncrementScore(kComboPoints, place + kComboLabelOffset);
    }
}

void LineController::HitBomb(engine::Object& bomb) {
    GameManager& game = *GameManager::instance;
    engine::Instantiate(blast, bomb.Position() + kBlastOffset)->DestroyAfter(kPopupLifeSeconds);
    AudioManager::instance->Play("fruit/blast");
    engine::Device::Vibrate();
    game.cameraShake->Start();
    game.IncrementScore(-kBombPenalty, bomb.Position());
    // The life goes even when IncrementScore drops the penalty because the score is 0.
    game.LifeLoose();
    bomb.Destroy();
}

}  // namespace FruitChopper
