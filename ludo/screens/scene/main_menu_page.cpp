/*
 * Builds the main menu as one full layer: a backdrop, and over it a safe area with the logo, the
 * player bar, a grid of four game modes and a row of two more buttons. The labels of the player
 * bar and the network-dependent mode buttons are handed to MainMenuScreen, which keeps them in its
 * fields.
 */
#include "ludo/screens/main_menu_screen.h"
#include "ludo/screens/menu_effect.h"
#include "ludo/screens/scene/parts.h"
#include "sdk/ui/web_image.h"

namespace qo::ludo::ui::scene {
namespace {

const Vec2 kModeSize{478, 344};

Ref<Object> ModeButton(Ref<Object> parent, std::string name, std::string text, const char* picture,
                       Color color) {
    const Ref<Object> button = look::ColorButton(parent, std::move(name), std::move(text), color, kModeSize);
    const Ref<Object> face = button->Get<look::ButtonLook>()->face->GetObject();
    look::Picture(face, picture, {330, 220}).Dock(anchor::kTop, {0, 18});
    const Ref<Label> caption = look::CaptionOf(button);
    caption->style.size = 54;
    // Of the button's 344 units the picture has the upper 234 and 18 stay free at the foot, which
    // leaves 92 for the caption.
    caption->GetBox().Fill({.left = 16, .bottom = 18, .right = 16, .top = 234});
    return button;
}

// The places are offsets from the middle of `parent`, chosen to suit the 1000 x 640 logo.
void AddSparkles(Ref<Object> parent) {
    const std::array<Vec2, 8> places{{{-440, 250},
                                      {430, 270},
                                      {-300, 300},
                                      {320, 190},
                                      {-480, -90},
                                      {480, -110},
                                      {-180, 230},
                                      {170, 310}}};
    for (const Vec2& place : places) {
        const Ref<Object> sparkle = look::Picture(parent, "look/sparkle", Vec2{72})
                                        .At(place.x, place.y)
                                        .Tinted(look::kGold.Lighter(0.5f));
        // Played at a tenth to a third of this speed.
        const engine::Clip twinkle =
            engine::Clip().ScaleEvenly("", {{0, 0}, {0.2f, 1}, {0.4f, 0}, {0.5f, 0}}).Looping();
        // The state goes by the name that MenuEffect defines, so the two must stay in step. At a
        // tenth of full speed the half-second loop lasts 5 seconds, and for the last of them the
        // sparkle has no size.
        sparkle->Add<engine::Animator>()->AddState(menuEffect::MenuEffect::kState, twinkle);
        sparkle->Add<menuEffect::MenuEffect>();
    }
}

}  // namespace

void AddMainMenu(const Stage& stage) {
    const Ref<Object> root = look::Layer(stage.canvas, "Page");
    // Hung on the root and not in the safe area, so it also covers the screen's margins.
    look::Backdrop(root);
    const Ref<Object> safe = look::SafeArea(root);
    const auto menu = stage.Adopt<MainMenuScreen>(root);

    AddSparkles(Logo(safe).At(0, 424));

    const PlayerBar bar = AddPlayerBar(safe);
    // AddPlayerBar gives a plain plate; here it becomes a button and its name changes from
    // "Identity".
    look::Tappable(bar.identity).Named("Button-Profile");
    menu->profilePicture = bar.picture;
    menu->usernameText = bar.name;
    menu->playerID = bar.id;
    menu->coinsText = bar.coins;
    menu->livesText = bar.lives;

    const Ref<Object> modes = look::Grid(safe, 2).At(0, -304);
    // Holds the network components that NeedsNetwork returns, not the buttons. The two modes added
    // after this list get no such component.
    menu->buttons = {
        NeedsNetwork(
            ModeButton(modes, "Button-PlayOnline", "Play Online", "ludo/mode_online", kSeatColors[0])),
        NeedsNetwork(
            ModeButton(modes, "Button-PlayWithFriends", "With Friends", "ludo/mode_friends", kSeatColors[1])),
    };
    ModeButton(modes, "Button-VsComputer", "Vs Computer", "ludo/mode_computer", kSeatColors[3]);
    ModeButton(modes, "Button-Pass&Play", "Pass & Play", "ludo/mode_local", kSeatColors[2]);

    const Ref<Object> foot = look::Row(safe).At(0, -752);
    // As wide as a mode button, so that the row lines up with the two columns of the grid above.
    look::ColorButton(foot, "Button-Settings", "Settings", look::kQuiet, {kModeSize.x, 124}, "settings");
    look::ColorButton(foot, "Button-Login", "Exit", look::kQuiet, {kModeSize.x, 124}, "exit_to_app");
}

}  // namespace qo::ludo::ui::scene
