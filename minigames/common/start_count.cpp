/*
 * Runs the count before play on a canvas of its own, which lives exactly as long as the routine.
 */
#include "minigames/common/start_count.h"

#include "framework/look/look.h"
#include "minigames/common/match.h"
#include "minigames/common/match_scene.h"
#include "sdk/host/current_config.h"

namespace minigames {
namespace {

/// A canvas that lasts as long as the routine that made it.
struct CountCanvas {
    // One above the HUD's order, so the numbers are drawn over the players' strip.
    engine::Ref<engine::Object> object = engine::AddCanvas("StartCount", kHudSortOrder + 1);

    // Runs when the routine finishes or is dropped halfway, so no number stays behind. The canvas
    // may already be gone by then.
    ~CountCanvas() {
        if (object) object->Destroy();
    }
};

}  // namespace

engine::Routine StartCount() {
    const CountCanvas canvas;
    const auto label = look::Number(canvas.object, "", kStartCountTextSize)
                           .Named("Count")
                           .Sized(kStartCountSize.x, kStartCountSize.y);
    for (int count = 3; count >= 0; --count) {
        const bool isGo = count == 0;
        label->SetText(isGo ? KUVSDK::Wording{"Go", "انطلق"}.Chosen() : std::to_string(count));
        label->color = isGo ? look::kGreen : look::kGold;
        look::PopIn(label);
        PlaySound(isGo ? "look/go" : "look/tick");
        co_await engine::Seconds(1);
    }
}

}  // namespace minigames
