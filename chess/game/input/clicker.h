#pragma once

#include <optional>

#include "chess/game/input/clickable.h"
#include "engine/render/camera.h"

namespace ChessEngine::Game {

/// Base of what points into the scene through a camera, and clicks the Clickable that it finds there.
class Clicker : public Component {
public:
    bool unhoverOnDisable = true;
    /// Empty means the main camera.
    Ref<engine::Camera> m_CameraOverride;
    bool clickDisabledClickables = false;
    engine::LayerMask ignorePointerRaycastLayers = 0;
    float maxClickDistance = 100;

    /// These two come before the clickable's own.
    Event<Ref<Clickable>, Vec2> PrimaryClicked;
    Event<Ref<Clickable>, Vec2> SecondaryClicked;
    /// The old target and the new.
    Event<Ref<Clickable>, Ref<Clickable>> HoverTargetChanged;

    Ref<engine::Camera> CameraReference() const;
    Ref<Clickable> HoveringOver() const { return hoveringOver_; }
    void SetUnhoverOnDisable(bool unhover) { unhoverOnDisable = unhover; }
    void SetMaxClickDistance(float distance) { maxClickDistance = distance; }

    void ForceStopHover();
    void PrimaryClickClickable(Ref<Clickable> clickable, Vec2 position);
    void SecondaryClickClickable(Ref<Clickable> clickable, Vec2 position);
    /// These two click whatever is at a position of the screen.
    void OnPrimaryClick(Vec2 position);
    void OnSecondaryClick(Vec2 position);

protected:
    void OnDisable() override;
    void HoverAt(Vec2 position);

private:
    /// Nothing when the ray hits nothing; an empty Ref when what it hits cannot be clicked.
    std::optional<Ref<Clickable>> FindClickable(Vec2 position) const;
    void ExitHover();

    Ref<Clickable> hoveringOver_;
};

}  // namespace ChessEngine::Game
