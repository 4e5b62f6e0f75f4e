#include "minigames/match3d/match_check.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "framework/look/effects.h"
#include "framework/look/motion.h"
#include "minigames/common/match.h"
#include "minigames/match3d/item.h"
#include "minigames/match3d/sound_manager.h"

namespace Match3D {
namespace {

using engine::Object;
using engine::Ref;
using minigames::Match;

constexpr float kMeetDelaySeconds = 0.01f;
constexpr float kMeetSeconds = 0.17f;
constexpr float kCollectSeconds = 0.2f;
constexpr float kFlagSeconds = 0.4f;
constexpr float kStarSeconds = 1;
/// Times the length of a step, this is the velocity at which a stranger leaves.
const engine::Vec3 kEjection{0, 120, 120};

void PutOn(item& placed, const Object& place) {
    placed.GetObject().SetPosition(place.Position());
    placed.GetObject().SetRotation(place.Rotation());
}

}  // namespace

// Items that stay are looked at too: one that came while a pair was held gets its turn afterwards, and the
// first one may be lifted and dropped again so quickly that it never leaves.
void matchcheck::Receive(const engine::Contact& contact, bool isNew) {
    const Ref<item> newcomer = contact.otherObject->Get<item>();
    if (!newcomer || newcomer->IsHeld() || newcomer->IsFrozen()) return;
    if (HoldsPair() || !Match::Current()->IsPlaying()) return;

    if (PlaceObject.empty() || PlaceObject.front() == newcomer) {
        PlaceObject = {newcomer};
        Seat(*newcomer, *PointA);
        minigames::PlaySound("match3d/seat");
    } else if (newcomer->kind == PlaceObject.front()->kind) {
        PlaceObject.push_back(newcomer);
        Seat(*PlaceObject.front(), *PointA);
        Seat(*newcomer, *PointB);
        BeginCollecting();
    } else {
        if (isNew) Refuse(*newcomer);
        newcomer->Throw(kEjection * engine::Time::FixedStep());
    }
}

void matchcheck::OnTriggerExit(const engine::Contact& contact) {
    // A frozen item has just been seated, whatever its last step did.
    const Ref<item> leaver = contact.otherObject->Get<item>();
    if (leaver && !leaver->IsFrozen()) std::erase(PlaceObject, leaver);
}

void matchcheck::Seat(item& seated, const Object& place) {
    PutOn(seated, place);
    seated.SetRotation();
    seated.Freeze();
}

void matchcheck::Refuse(item& stranger) {
    PutOn(stranger, *PointB);
    SoundManager::instance->wrongmatchsound();
    engine::Device::Vibrate();
    look::Shake(matchanim->GetObject(), 0.07f, 0.3f);
}

void matchcheck::BeginCollecting() {
    for (const Ref<item>& half : PlaceObject) half->GetObject().Get<engine::Collider>()->SetEnabled(false);
    After(kCollectSeconds, [this] { collectObject(); });
    Run(Meet());
    SoundManager::instance->PlaybottlfillSOund();

    matchanim->SetParameter(kCollectFlag, 1);
    After(kFlagSeconds, [this] { matchanim->SetParameter(kCollectFlag, HoldsPair() ? 1 : 0); });

    // Off and on again, so that a quick second pair gets stars of its own.
    Staranim->SetActive(false);
    Staranim->SetActive(true);
    starsEnd_.Stop();
    starsEnd_ = After(kStarSeconds, [this] { Staranim->SetActive(false); });
}

engine::Routine matchcheck::Meet() {
    co_await engine::Seconds(kMeetDelaySeconds);
    for (float elapsed = 0; elapsed < kMeetSeconds && HoldsPair(); elapsed += engine::Time::Delta()) {
        for (const Ref<item>& half : PlaceObject) {
            Object& object = half->GetObject();
            object.SetPosition(engine::Lerp(object.Position(), Matchpoint->Position(), elapsed));
        }
        co_await engine::NextFrame();
    }
}

void matchcheck::collectObject() {
    if (!HoldsPair()) return;
    for (const Ref<item>& half : std::exchange(PlaceObject, {})) half->DestroyItem();
    if (!Match::Current()->IsPlaying()) return;
    Match::Current()->AddScore(kPairPoints);
    look::FloatingTextInWorld(fmt::format("+{}", kPairPoints), Matchpoint->Position(), look::kGold, 110);
}

}  // namespace Match3D
