/*
 * Sets a label rising and fading the moment it is created, with its removal already booked.
 */
#include "minigames/knife/match/display_score.h"

#include "engine/animation/tween.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace KunaiThrow {
namespace {

constexpr float kTopY = 800;
constexpr float kRiseSeconds = 2;
constexpr float kLifeSeconds = 1.8f;

}  // namespace

void DisplayScore::OnCreate() {
    engine::Object& object = GetObject();
    engine::tween::LocalPosition(object, {object.LocalPosition().x, kTopY, 0}, kRiseSeconds)
        .With(engine::Ease::OutSine);
    engine::tween::Fade(object.Get<engine::Label>(), 0, kLifeSeconds).With(engine::Ease::InCubic);
    // The object goes at 1.8 seconds, as the fade ends, so the 2-second rise never reaches its
    // top.
    object.DestroyAfter(kLifeSeconds);
}

}  // namespace KunaiThrow
