/*
 * Builds the two scenes that come before play: a splash with the logo, and a menu with a tutorial
 * card and a waiting card. Both cards start hidden, and their references are handed to the
 * UIController on the canvas, which also receives the Play button's click.
 */
#include "framework/look/look.h"
#include "minigames/fruit/scenes.h"
#include "minigames/fruit/ui_controller.h"
#include "sdk/host/current_config.h"

namespace FruitChopper {
namespace {

using engine::Object;
using engine::Ref;
using KUVSDK::Wording;

Ref<Object> AddWall() {
    const Ref<Object> canvas = engine::AddCanvas("Canvas");
    // Cover fills the screen at any aspect and crops the picture where the shapes differ.
    look::Picture(canvas, "fruit/wall", {}).Fill()->fit = engine::Image::Fit::Cover;
    return canvas;
}

Ref<Object> AddProfile(Ref<Object> card, const std::string& name, float x, engine::Color ring) {
    const auto profile = look::Area(card, "Profile", {400, 400}).At(x, -40);
    look::Avatar(profile, 260, ring).At(0, 40);
    look::Heading(profile, name, {400, 76}).At(0, -140);
    look::PopInWhenShown(profile);
    return profile;
}

}  // namespace

void BuildSplashScene() {
    const Ref<Object> canvas = AddWall();
    look::PopInWhenShown(look::Picture(canvas, "fruit/logo", {700, 700}));
    canvas->Add<SplashScene>();
}

void BuildMenuScene() {
    const Ref<Object> canvas = AddWall();
    const auto menu = canvas->Add<UIController>();

    const auto tutorial = look::Card(canvas, "TutorialPanel", {1500, 900}).Hidden();
    menu->tutorialPanel = tutorial;
    look::Title(tutorial, Wording{"How to play", "طريقة اللعب"}.Chosen());
    const auto pictures = look::Row(tutorial).At(0, 30);
    // Three pictures of 440 take 1320 of the card's 1500, which leaves 180 for gaps and margins.
    for (const char* picture : {"fruit/tutorial_slice", "fruit/tutorial_combo", "fruit/tutorial_bomb"}) {
        look::Picture(pictures, picture, {440, 440});
    }
    look::PrimaryButton(tutorial, "Button-Play", Wording{"Play", "العب"}.Chosen())
        .At(0, -320)
        .OnClick(*menu, [menu] { menu->PlayBtn(); });

    const auto waiting = look::Card(canvas, "WaitingPanel", {1300, 680}).Hidden();
    menu->waitingPanel = waiting;
    look::Title(waiting, Wording{"Get ready!", "استعد!"}.Chosen());
    look::Picture(waiting, "sdk/versus", {260, 260});
    // Stands at 380, the same place across as the opponent's profile, which is hidden at first.
    menu->spinner = look::Spinner(waiting, 200).At(380, 0);
    // Order matters: index 0 is the player, and index 1 the opponent, which is switched off below.
    menu->playersProfile = {AddProfile(waiting, KUVSDK::CurrentConfig().Profile.name, -380, look::kSky),
                            AddProfile(waiting, Wording{"Opponent", "المنافس"}.Chosen(), 380, look::kAlert)};
    menu->playersProfile[1]->SetActive(false);
}

}  // namespace FruitChopper
