/*
 * Cuts an apple when a fired knife touches it shortly after a strike on the log, and pays one
 * apple and a bonus score. The strike and the touch arrive separately, so GameControl's flag ties
 * them together.
 */
#include "minigames/knife/match/apple.h"

#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_control.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/match/knife.h"
#include "minigames/knife/match/tags.h"
#include "minigames/knife/match/time_control.h"

namespace KunaiThrow {
namespace {

constexpr double kRemainsSeconds = 3;

}  // namespace

void Apple::OnCreate() {
    rb = GetObject().GetInChildren<engine::Body2D>();
    rb->isKinematic = true;
}

void Apple::OnTriggerStay(const engine::Contact& contact) {
    const engine::Object& other = *contact.otherObject;
    // The tag is tested first, so Get<Knife>() is reached only for objects tagged as knives.
    if (other.Tag() != kKnifeTag || !GameControl::instance->woodHitted || !other.Get<Knife>()->isFire) return;
    // Uses up the strike, so that one hit cannot cut two apples.
    GameControl::instance->woodHitted = false;

    SoundManager::PlaySingle(appleHitSfx);
    GameManager::SetApple(GameManager::Apple() + 1);
    TimeControl::instance->BonusScore();

    engine::Object& object = GetObject();
    // Leaves the log, so that it neither turns with it nor goes when the log is destroyed.
    object.SetParent({});
    // This handler runs for as long as the contact lasts; without the collider the apple cannot be
    // cut again.
    contact.own->SetEnabled(false);
    Sprite->SetVisible(false);
    for (const auto& effect : splatApple) engine::PlayEffect(effect, object.ToWorld(contact.own->center));
    object.DestroyAfter(kRemainsSeconds);
}

}  // namespace KunaiThrow
