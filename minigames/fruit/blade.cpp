#include "minigames/fruit/blade.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigames/fruit/audio_manager.h"

namespace FruitChopper {
namespace {

namespace Input = engine::Input;

/// Units in one frame at which a stroke is heard.
constexpr float kSwishDistance = 0.45f;

#ifdef __ANDROID__
constexpr bool kIsPhone = true;
#else
constexpr bool kIsPhone = false;
#endif

/// On a phone a finger must move to cut, and a second finger cuts nothing.
bool IsStroking() {
    if (!kIsPhone) return Input::PointerHeld();
    return Input::Touches().size() == 1 && Input::Touches().front().phase == engine::TouchPhase::Moved;
}

}  // namespace

void Blade::OnFrame() {
    if (!Input::PointerHeld()) SetSharp(false);
    if (!IsStroking()) return;

    const engine::Vec3 target{
        engine::Vec2{engine::Camera::Main()->ScreenToWorld(Input::PointerPosition(), 0)}, 0};
    const bool beginsStroke = !edge->IsEnabled();
    const bool isFast = !beginsStroke && glm::distance(target, GetObject().Position()) > kSwishDistance;
    if (!std::exchange(wasFast_, isFast) && isFast) AudioManager::instance->Play("fruit/swish", 0.6f);

    GetObject().SetPosition(target);
    if (!beginsStroke) return;
    for (const auto& trail : trails) trail->Clear();
    SetSharp(true);
}

void Blade::SetSharp(bool sharp) {
    // The body goes too: it would otherwise cut along its jump from the last stroke's end to the next one's
    // start.
    rigidBody->SetEnabled(sharp);
    edge->SetEnabled(sharp);
}

}  // namespace FruitChopper
