/*
 * Finds the Clickable under a screen position by casting a ray from a camera, and reports hovers
 * and clicks on it. Derived classes feed in the positions. A click passes from the clicker's own
 * event to the target, while the hovered target is remembered in hoveringOver_ so that staying on
 * it is not reported again.
 */
#include "chess/game/input/clicker.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace ChessEngine::Game {

Ref<engine::Camera> Clicker::CameraReference() const {
    return m_CameraOverride ? m_CameraOverride : engine::Camera::Main();
}

void Clicker::ForceStopHover() {
    const Ref<Clickable> old = hoveringOver_;
    if (!old) return;
    // The target is cleared before listeners hear of it, so HoveringOver is already empty for
    // them.
    ExitHover();
    HoverTargetChanged.Raise(old, {});
}

void Clicker::PrimaryClickClickable(Ref<Clickable> clickable, Vec2 position) {
    PrimaryClicked.Raise(clickable, position);
    clickable->Internal_OnPrimaryClick(this, position);
}

void Clicker::SecondaryClickClickable(Ref<Clickable> clickable, Vec2 position) {
    SecondaryClicked.Raise(clickable, position);
    clickable->Internal_OnSecondaryClick(this, position);
}

void Clicker::OnPrimaryClick(Vec2 position) {
    if (const auto target = FindClickable(position).value_or(nullptr))
        PrimaryClickClickable(target, position);
}

void Clicker::OnSecondaryClick(Vec2 position) {
    if (const auto target = FindClickable(position).value_or(nullptr))
        SecondaryClickClickable(target, position);
}

void Clicker::OnDisable() {
    if (unhoverOnDisable) ForceStopHover();
}

void Clicker::HoverAt(Vec2 position) {
    const std::optional<Ref<Clickable>> found = FindClickable(position);
    if (!found) return ExitHover();
    const Ref<Clickable> old = hoveringOver_;
    // Resting on the same target, or moving between things that cannot be clicked, raises nothing.
    if (*found == old) return;
    ExitHover();
    hoveringOver_ = *found;
    if (hoveringOver_) hoveringOver_->Internal_OnHoverEnter();
    HoverTargetChanged.Raise(old, hoveringOver_);
}

std::optional<Ref<Clickable>> Clicker::FindClickable(Vec2 position) const {
    const Ref<engine::Camera> camera = CameraReference();
    if (!camera) return std::nullopt;
    // The mask names the layers to skip, so it is inverted: 0 skips none.
    const auto hit = engine::Physics::Cast(camera->ScreenRay(position), maxClickDistance,
                                           ~ignorePointerRaycastLayers, engine::Triggers::Ignore);
    if (!hit) return std::nullopt;

    Ref<Clickable> clickable = hit->object->Get<Clickable>();
    // A collider may sit on a child of the body that carries the Clickable, so the body above is
    // tried next.
    if (!clickable) {
        if (const auto body = hit->object->GetInParents<engine::Body>())
            clickable = body->GetObject().Get<Clickable>();
    }
    const bool counts = clickable && (clickable->IsEnabled() || clickDisabledClickables);
    return counts ? clickable : Ref<Clickable>{};
}

void Clicker::ExitHover() {
    if (hoveringOver_) hoveringOver_->Internal_OnHoverExit();
    hoveringOver_ = {};
}

}  // namespace ChessEngine::Game
