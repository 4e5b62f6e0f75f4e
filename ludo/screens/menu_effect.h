#pragma once

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace qo::ludo::menuEffect {

/// Starts the animation of a decorative picture at a moment and a speed of its own.
class MenuEffect : public engine::Component {
public:
    static constexpr char kState[] = "Menu_Effect";

private:
    void OnStart() override {
        GetObject().Get<engine::Image>()->SetEnabled(false);
        After(engine::Random().Value(), [this] { start(); });
    }

    void start() {
        GetObject().Get<engine::Image>()->SetEnabled(true);
        const engine::Ref<engine::Animator> animator = GetObject().Get<engine::Animator>();
        animator->speed = engine::Random().Range(0.1f, 0.3f);
        animator->Play(kState);
    }
};

}  // namespace qo::ludo::menuEffect
