/*
 * Builds the window for the end of a game: a hidden scrim with confetti, and over it a column with
 * trophy, headline, coins, one row for each place, and the buttons. AddFinishWindow makes the
 * controller first and then stores in its fields the parts that change from game to game. AddPlace
 * runs first place first and adds to three of the controller's lists at once, so one index means
 * the same place in all of them. AddTransition gives the content its clips for appearing and
 * vanishing.
 */
#include "ludo/gameplay/scene/finish_window_scene.h"

#include "engine/render/particles.h"
#include "framework/look/look.h"
#include "ludo/gameplay/hud/prize.h"
#include "ludo/gameplay/hud/window_transition_controller.h"
#include "ludo/gameplay/scene/table_style.h"
#include "ludo/shell/network_interactable_button.h"
#include "sdk/ui/web_image.h"

namespace qo::ludo::gameplay::scene {
namespace {

using controller::GameFinishWindowController;
using engine::Clip;
using engine::Color;
using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace anchor = look::anchor;

const Vec2 kRowSize{860, 164};
// The length of this list is also the number of rows: AddFinishWindow calls AddPlace once for each
// colour, and AddPlace uses its index here. One more colour means one more row.
constexpr std::array kPlaceColors{look::kGold, Color::Hex(0xD5DDF0), Color::Hex(0xF0A060), look::kMutedText};

// After the opening burst, 12 pieces a second that live 2 to 3.5 seconds keep between 24 and 42 in
// the air. They start across an area 1080 wide and travel downwards.
engine::ParticleEffect FallingConfetti() {
    return {.sprites = {engine::Sprite("look/sparkle")},
            .colors = {look::kGold, look::kGreen, look::kAlert, look::kSky, look::kText},
            .burst = 12,
            .perSecond = 12,
            .loop = true,
            .area = {1080, 700, 0},
            .direction = {0, -1, 0},
            .spreadDegrees = 25,
            .lifeSeconds = {2, 3.5f},
            .speed = {120, 280},
            .size = {30, 64},
            .degreesPerSecond = {-160, 160}};
}

void AddPlace(GameFinishWindowController& window, Ref<Object> list, size_t index) {
    const Color color = kPlaceColors[index];
    const int place = static_cast<int>(index) + 1;
    const auto row =
        look::Card(list, fmt::format("Place {}", place), kRowSize, index == 0 ? look::kTile : look::kCard);
    look::Number(row, OrdinalOf(place), 58).Sized(150, 90).Tinted(color).Dock(anchor::kLeft, {24, 0});
    window.AvatarsImage.push_back(KUVSDK::WebAvatar(row, 128, color).Dock(anchor::kLeft, {184, 0}));
    // The first row's name is narrower to leave room for the crown: it ends at 340 + 380 = 720,
    // and the crown begins at 860 - 32 - 100 = 728. In the other rows it may run to 830.
    window.Names.push_back(look::Heading(row, "", {index == 0 ? 380 : 490, 80})
                               .Named(fmt::format("Winner {}", place))
                               .Aligned(engine::Align::Left)
                               .Dock(anchor::kLeft, {340, 0}));
    if (index == 0) look::Picture(row, "look/crown", Vec2{100}).Dock(anchor::kRight, {32, 0});
    // The entry is the whole row, so whatever is done to it also affects the place number, the
    // name and the crown.
    window.AvatarsMain.push_back(row);
}

void AddTransition(Ref<Object> content) {
    content->Add<engine::Group>();
    const auto transition = content->Add<controller::WindowTransitionController>();
    transition->animator = content->Add<engine::Animator>();
    // The "Hidden" cue falls at 0.2 seconds, the moment the fade reaches 0, and only then is the
    // screen object disabled. An earlier cue would cut the fade short.
    transition->animator
        ->AddState(
            "ShowScreen",
            Clip().ScaleEvenly("", {{0, 0.7f}, {0.4f, 1, Ease::OutBack}}).Fade("", {{0, 0}, {0.2f, 1}}))
        .AddState("HideScreen", Clip().Fade("", {{0, 1}, {0.2f, 0}}).AddCue(0.2f, "Hidden"))
        .OnCue("Hidden", *transition, [transition] { transition->DisableScreenObject(); });
}

}  // namespace

Ref<GameFinishWindowController> AddFinishWindow(Ref<Object> canvas) {
    const Ref<Object> root =
        look::Scrim(canvas, "GameFinishWindow").Tinted(look::kScrim.WithAlpha(0.93f)).Hidden();
    const auto window = root->Add<GameFinishWindowController>();
    window->WinSound = AddSpeaker(root, "look/win");
    window->finishClip = engine::Sound("look/lose");
    // Made before the content, so that the confetti falls behind the rows and buttons.
    window->endParticles =
        look::Area(root, "Confetti", {}).At(0, 600).Hidden()->Add<engine::ParticleEmitter>(FallingConfetti());

    const Ref<Object> content = look::Column(root, {}, 22).Named("Content");
    const auto trophy = look::Area(content, "Trophy", {400, 300}).Hidden();
    // The rays are 640 across and spill over the trophy's area of 400 by 300. They come first, so
    // that the cup is drawn in front of them.
    look::Sunburst(trophy, 640);
    look::Picture(trophy, "look/trophy", Vec2{300});
    window->trophy = trophy;
    window->headline = look::Number(content, "Game over", 104).Sized(900, 150).Named("Headline");
    window->coinsWonText = look::CoinAmount(content, "", {360, 100}).Named("CoinsWon").TextSize(56).Hidden();
    for (size_t index = 0; index < kPlaceColors.size(); ++index) AddPlace(*window, content, index);

    // An empty item, which sets the buttons further from the last row than the rows are from each
    // other.
    look::Area(content, "Gap", {10, 10});
    // Made without a parent, because the controller and the network component need it before the
    // row below takes it in, to the right of the leave button.
    window->replayBtn = look::PrimaryButton("Button-Replay", "Play again", {440, 144});
    window->networkButton = window->replayBtn->Add<NetworkInteractableButton>();
    look::Row(content, {look::QuietButton("Button-Leave", "Leave", {390, 144}), window->replayBtn});
    // Only the content scales and fades. The scrim and the confetti belong to the root and are
    // left out of it.
    AddTransition(content);
    return window;
}

}  // namespace qo::ludo::gameplay::scene
