/*
 * Builds the splash page: the component sits on the holder and gets the hidden panel, which shows
 * the game's logo, title and a spinner.
 */
#include "framework/look/look.h"
#include "sdk/scene/pages.h"
#include "sdk/ui/kuv_ui_page.h"
#include "sdk/ui/localize_text.h"

namespace KUVSDK {

void pages::AddSplash(const Copy& copy, const GamePresentation& game) {
    const auto [holder, panel] = AddFrame(copy, "Splash");
    holder->Add<KUVSplashUI>()->UIPanel = panel;

    // `Either` takes the portrait value first, so the emblem sits at 220 there and at 170 in
    // landscape.
    const auto emblem = look::Area(panel, "Emblem", {600, 600}).At(0, copy.Either(220, 170));
    look::Sunburst(emblem, copy.Either(1500, 1300), game.accent);
    look::PopInWhenShown(look::Picture(emblem, game.logo, engine::Vec2{copy.Either(640.0f, 520.0f)}));

    const auto title =
        look::Number(panel, "", 128).Named("GameTitle").Sized(980, 190).At(0, copy.Either(-240, -200));
    Localize(title, game.title);
    look::PopInWhenShown(title, 0.15f);
    look::Spinner(panel, 110).At(0, copy.Either(-600, -400));
}

}  // namespace KUVSDK
