/*
 * Pops a banner up and shrinks it away again, starting from banners that are hidden at scale zero.
 */
#include "minigames/soccer/round/ui_manager.h"

#include "engine/animation/tween.h"

namespace SoccerStrike {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kOpenSeconds = 0.7f;

}  // namespace

void UIManager::OnCreate() {
    instance = this;
    for (const Ref<Object>& banner : {goalPanel, missPanel}) {
        banner->SetLocalScale(0);
        banner->SetActive(false);
    }
}

void UIManager::Open(Ref<Object> banner) {
    // A banner opened again while showing would otherwise be shrunk and hidden by its earlier
    // tweens.
    engine::tween::StopAll(*banner);
    banner->SetActive(true);
    engine::tween::Scale(banner, 1, kScaleSeconds).With(engine::Ease::OutBack);
    // Growing ends at 0.5 s and shrinking starts at 0.7 s, so the banner is gone at 1.2 s.
    engine::tween::Scale(banner, 0, kScaleSeconds)
        .With(engine::Ease::InBack)
        .Delay(kOpenSeconds)
        .Then([banner] { banner->SetActive(false); });
}

}  // namespace SoccerStrike
