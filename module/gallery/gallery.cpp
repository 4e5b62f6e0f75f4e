/*
 * Builds a scene with five tabs in one bar: three scrolling lists of widgets on the page and two
 * physics worlds that stand outside the canvas. All five are built at the start, and a choice in
 * the bar only sets which is active. The tab listener copies the handles it needs, as it outlives
 * Build.
 */
#include "module/gallery/gallery.h"

#include <functional>

#include "engine/core/scene.h"
#include "engine/device/device.h"
#include "framework/console/console.h"
#include "framework/look/look.h"
#include "framework/text/string_color_extension.h"
#include "module/gallery/exhibits.h"

namespace movra::gallery {
namespace {

using namespace engine;

constexpr float kTabBarHeight = 140;
constexpr float kTabPadding = 16;

// Left without a parent, which is how the tab switch tells a world from a tab on the page.
Ref<Object> World(std::string name, void (*build)(Ref<Object>)) {
    const Ref<Object> world = Object::Create(std::move(name));
    build(world);
    return world;
}

void Build() {
    const Ref<Object> canvas = AddCanvas("Canvas");
    // The log, for whoever tries the gallery: the back-quote key or a finger held still opens it.
    canvas->Add<VFramework::Console>()->longTap = true;
    const auto page = look::Page(canvas, "Gallery", "Gallery");
    page.back.OnClick(*canvas, Device::QuitToHost);
    look::CoinAmount(page.header, "5,000", {240, 80}).Dock(anchor::kRight, {36, 0});

    // A tab scrolls where the screen is too short for it, as it is in landscape.
    const auto tab = [&page](std::string name, const std::function<void(Ref<Object>)>& build) {
        const Ref<Object> root = look::Layer(page.content, name, {.top = kTabBarHeight}).Root();
        build(look::RowsOf(look::ScrollList(root, "Scroll-" + name, {}, kTabPadding).Fill()));
        return root;
    };
    const Refs<Object> tabs{tab("Tab-Buttons", [canvas](Ref<Object> rows) { BuildButtons(rows, canvas); }),
                            tab("Tab-Forms", BuildForms), tab("Tab-Scores", BuildScores),
                            World("World-3D", BuildPile3D), World("World-2D", BuildPile2D)};

    const auto hint = look::Pill(page.content, "Tap a toy to toss it", {560, 84}, look::kWell, "touch_app")
                          .Dock(anchor::kBottom, {0, look::kMargin});
    // `shown` indexes `tabs`, so the labels of the bar must keep the same order: 3 is both "3D"
    // and World-3D.
    const auto show = [tabs, hint, backdrop = page.root->Find("Backdrop")](int shown) {
        for (const Ref<Object>& each : tabs) each->SetActive(each == tabs[shown]);
        const bool isWorld = !tabs[shown]->Parent();
        // The page's own backdrop gives way to the one that the world's camera has.
        backdrop->SetActive(!isWorld);
        hint.Root()->SetActive(isWorld);
    };
    look::Segments(page.content, "Tabs", {"Buttons", "Forms", "Scores", "3D", "2D"}, {1008, look::kTouchSize})
        .Dock(anchor::kTop)
        ->Changed.Listen(show);
    // The listener has not run yet, so the first tab is opened by hand.
    show(0);

    // Every press is logged, so that the console has something to show.
    for (const Ref<Button>& button : canvas->GetAllInChildren<Button>(Among::All)) {
        button->Clicked.Listen(*canvas, [](Ref<Object> pressed) {
            Log::Info("Pressed {}", StringColorExtension::ToAqua(pressed->Name()));
        });
    }
}

}  // namespace

void Register() {
    Scene::Register("module", "Gallery", Build);
}

}  // namespace movra::gallery
