#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace SpaceShooter {

/// Follows an enemy, without turning with it, and shows what is left of its health.
class HealthBar : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    /// The bar and its track.
    engine::Ref<engine::Object> frame;
    engine::Ref<engine::SpriteRenderer> healthBar;
    float startWidth = 1;

    void UpdateHealthBar(float ratio) { healthBar->size.x = startWidth * ratio; }
    void Show() { frame->SetActive(true); }
    void Hide() { frame->SetActive(false); }

private:
    void OnLateFrame() override {
        if (target) GetObject().SetPosition(target->Position());
    }
};

}  // namespace SpaceShooter
