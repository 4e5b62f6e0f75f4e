/*
 * Builds the pieces that several pages share, such as the logo, the start button and the player
 * bar. Each function hangs its piece under the given parent and returns a handle, with which the
 * caller places it, renames it or binds it to a screen. In the logo, the board, pawns and dice
 * swell together through an animator, while the letters pop in one by one.
 */
#include "ludo/screens/scene/parts.h"

#include "engine/animation/animator.h"
#include "ludo/shell/screen_transition_controller.h"
#include "sdk/ui/web_image.h"

namespace qo::ludo::ui::scene {
namespace {

using engine::Clip;
using engine::Ease;

// `index` runs from 0 to 3 and picks the letter, tilt, lift and colour alike, so these four must
// stay equally long.
void AddLetter(Ref<Object> logo, int index) {
    constexpr std::array kTiltDegrees{9.0f, -4.0f, 5.0f, -9.0f};
    constexpr std::array kLift{-14.0f, 12.0f, 12.0f, -14.0f};
    const std::string letter(1, "LUDO"[index]);
    const Color color = kSeatColors[index];

    // Taking 1.5 from the index centres the row: the tiles stand at x = -312, -104, 104 and 312.
    const auto tile =
        look::Area(logo, "Letter " + letter, Vec2{200}).At((index - 1.5f) * 208, -190 + kLift[index]);
    tile->SetLocalEuler({0, 0, kTiltDegrees[index]});
    look::Picture(tile, "ludo/logo_tile", {228, 228}).Tinted(color);
    look::Picture(tile, "ludo/logo_gloss", {228, 228});
    const auto text = look::Number(tile, letter).Sized(200, 210).At(0, 14);
    // Multiplying the colour by itself deepens it: a full channel stays full, while one at a half
    // falls to a quarter.
    text->style = look::OutlinedStyle(156, (color * color).Darker(0.45f));
    // Each letter is 0.08 behind the one before: 0, 0.08, 0.16 and 0.24.
    look::PopInWhenShown(tile, 0.08f * static_cast<float>(index));
}

/// Has the logo swell into view.
void AddTransition(Ref<Object> object) {
    constexpr float kSeconds = 0.45f;
    const auto animator = object->Add<engine::Animator>();
    animator->AddState("EnableScreen", Clip().ScaleEvenly("", {{0, 0.7f}, {kSeconds, 1, Ease::OutBack}}));
    // The cue stands at the very end of the clip, so the object is disabled only after it has
    // shrunk to nothing. A change of length must move both, which the shared constant sees to.
    animator->AddState("DisableScreen",
                       Clip().ScaleEvenly("", {{0, 1}, {kSeconds, 0}}).AddCue(kSeconds, "Hidden"));
    const auto transition = object->Add<ScreenTransitionController>();
    transition->animator = animator;
    animator->OnCue("Hidden", *transition, [transition] { transition->DisableScreenObject(); });
}

}  // namespace

Widget<Object> Logo(Ref<Object> parent) {
    const Widget<Object> logo = look::Area(parent, "Logo", {1000, 640});
    look::Sunburst(logo, 860, look::kGold.WithAlpha(0.3f)).At(0, 40);
    // A layer of its own lets the transition scale these pieces without touching the sunburst or
    // the letters.
    const Widget<Object> pieces = look::Layer(logo, "Pieces");
    const auto place = [pieces](const char* picture, float side, Vec2 position, float degrees) {
        const Ref<Object> piece = look::Picture(pieces, picture, Vec2{side}).At(position.x, position.y);
        piece->SetLocalEuler({0, 0, degrees});
        return piece;
    };
    // The order is the depth: the board lies at the back, the red and blue pawns behind the green
    // and yellow ones, and the dice in front.
    place("ludo/board", 390, {0, kHintHeight}, 12);
    place("ludo/pawn_red", 230, {-365, 10}, 16);
    place("ludo/pawn_blue", 230, {365, 10}, -16);
    place("ludo/pawn_green", 270, {-220, 50}, 7);
    place("ludo/pawn_yellow", 270, {220, 50}, -7);
    look::Pulse(place("ludo/dice_6", 170, {0, 70}, -16), 0.07f, 1.6f);
    AddTransition(pieces);
    // Added after the pieces, so that the letters are drawn over them.
    for (int index = 0; index < std::ssize(kSeatColors); ++index) AddLetter(logo, index);
    return logo;
}

Widget<Label> ErrorLine(Ref<Object> parent) {
    return look::Body(parent, "", {kInnerWidth - 120, 64})
        .Named("ErrorMessage")
        .Tinted(look::kAlert.Lighter(0.2f));
}

Widget<engine::Button> StartButton(Ref<Object> parent, std::string text) {
    return look::PrimaryButton(parent, "Button-Start", std::move(text), {720, 160})
        .Dock(anchor::kBottom, {0, kHintHeight});
}

Ref<NetworkInteractableButton> NeedsNetwork(Ref<Object> button) {
    return button->Add<NetworkInteractableButton>();
}

PlayerBar AddPlayerBar(Ref<Object> parent) {
    constexpr float kHeight = 200;
    // Clears the avatar, which is 160 wide, by 16.
    constexpr float kTextLeft = 176;
    // The width of 0 is a placeholder: the next line stretches the strip between the parent's top
    // corners.
    const Widget<Object> root = look::Area(parent, "PlayerBar", {0, kHeight});
    engine::BoxOf(root).Stretch(anchor::kTopLeft, anchor::kTopRight);

    const Widget<Object> identity =
        look::Plate(root, "Identity", {640, 160}, look::kWell, 80).Dock(anchor::kLeft, {36, 0}).Root();
    // The values follow the order of PlayerBar's fields. The last four are all labels, so swapping
    // two would still compile and send text to the wrong place.
    return {
        root,
        identity,
        KUVSDK::WebAvatar(identity, 160, look::kGold).Dock(anchor::kLeft),
        look::Heading(identity, "", {430, 70})
            .Named("PlayerName")
            .Aligned(engine::Align::Left)
            .Dock(anchor::kLeft, {kTextLeft, 26}),
        look::Caption(identity, "", {430, 48})
            .Named("PlayerId")
            .Aligned(engine::Align::Left)
            .Dock(anchor::kLeft, {kTextLeft, -34}),
        look::CoinAmount(root, "0", {320, 80}).Named("Coins").Dock(anchor::kRight, {36, 42}),
        [root] {
            // A lambda, because the pill's picture has to be set before the pill is reduced to a
            // plain label.
            const auto lives =
                look::Pill(root, "0", {200, 72}).Named("Lives").Dock(anchor::kRight, {36, -44});
            lives->picture = engine::Sprite("look/heart");
            return Ref<Label>(lives);
        }(),
    };
}

}  // namespace qo::ludo::ui::scene
