/*
 * Builds the home screen: logo, title, chosen knife, and the buttons for play, settings, shop and
 * gift. One MainMenu component on the canvas receives references to the widgets it has to change,
 * and the buttons call back into it. The shop and settings pages come from AddPanels and wait on a
 * canvas of their own.
 */
#include "engine/render/particles.h"
#include "minigames/knife/home/main_menu.h"
#include "minigames/knife/scenes/props.h"
#include "minigames/knife/scenes/scenes.h"
#include "minigames/knife/scenes/widgets.h"

namespace KunaiThrow {
namespace {

using engine::Object;
using engine::Ref;

constexpr float kIconButtonSide = 170;
constexpr float kIconRowY = -690;

// Units are those of the canvas, hence speeds in the hundreds. An apple thrown straight up at 1800
// against a gravity of 2400 peaks after 0.75 s, 675 higher, and is back at its start after 1.5 s,
// just inside its life of at least 1.6 s. The object then removes itself, so each gift needs a new
// one from the template.
void BuildAppleShower(Ref<Object> object) {
    const auto shower = object->Add<engine::ParticleEmitter>(
        engine::ParticleEffect{.sprites = {engine::Sprite("knife/apple")},
                               .burst = 36,
                               .spreadDegrees = 40,
                               .lifeSeconds = {1.6f, 1.9f},
                               .speed = {700, 1800},
                               .size = {90, 150},
                               .degreesPerSecond = {-240, 240},
                               .gravity = {0, -2400, 0},
                               .endTint = engine::kWhite});
    shower->destroyObjectWhenDone = true;
}

void AddGift(Ref<Object> canvas, Ref<Object> safe, Ref<MainMenu> menu) {
    menu->giftButton =
        Bind(look::IconButton(safe, "Button-Gift", "redeem", look::kGold, kIconButtonSide), [menu] {
            menu->OnGiftClick();
        }).At(0, kIconRowY);
    // Centred 135 below the button: half the button (85) and half the pill (34) take 119, leaving
    // a gap of 16.
    const auto label = look::Pill(safe, "", {250, 68}).Named("GiftTime").TextSize(42).At(0, kIconRowY - 135);
    menu->giftLable = label;
    // The group sits on the pill's root, so the menu can treat background and text as one.
    menu->giftLableGroup = label.Root()->Add<engine::Group>();

    // Parented to the canvas rather than the safe area, so the dimming is not held inside the safe
    // margins. The rays and the apple are its children and appear with it.
    const auto screen = look::Scrim(canvas, "GiftScreen").Hidden();
    look::Sunburst(screen, 1000);
    look::PopInWhenShown(look::Picture(screen, "knife/apple", {380, 380}));
    menu->giftBlackScreen = screen;
    menu->giftParticle = {"AppleShower", BuildAppleShower};
    menu->giftSfx = engine::Sound("knife/boss_beaten");
}

}  // namespace

void BuildHomeScene() {
    AddCamera();
    AddControls();
    AddBaseController(Music::Type::MainMusic);
    AddPanels();

    const Ref<Object> canvas = engine::AddCanvas("Home", kSceneOrder);
    const auto menu = canvas->Add<MainMenu>();
    const Ref<Object> safe = look::SafeArea(canvas);
    look::PopInWhenShown(look::Picture(safe, "knife/logo", {520, 520}).At(0, 570));
    look::Number(safe, GameTitle().Chosen(), 132).Sized(1000, 180).At(0, 250);

    look::Picture(safe, "look/glow", {620, 620}).Tinted(look::kSky.WithAlpha(0.4f)).At(0, -90);
    // Starts with the first knife picture; the menu holds the image as selectedKnifeImage so that
    // it can put in the chosen one.
    const auto knife = look::Picture(safe, kKnifePictures[0], {115, 460}).Named("SelectedKnife").At(0, -90);
    look::Pulse(knife, 0.04f, 2);
    menu->selectedKnifeImage = knife;

    Bind(look::PrimaryButton(safe, "Button-Play", KUVSDK::Wording{"Play", "العب"}.Chosen(), {690, 170}),
         MainMenu::OnPlayClick)
        .At(0, -460);
    Bind(look::IconButton(safe, "Button-Settings", "settings", look::kQuiet, kIconButtonSide),
         MainMenu::OpenSettingUI)
        .At(-260, kIconRowY);
    Bind(look::IconButton(safe, "Button-Shop", "store", look::kSky, kIconButtonSide), MainMenu::OpenShopUI)
        .At(260, kIconRowY);
    AddGift(canvas, safe, menu);
}

}  // namespace KunaiThrow
