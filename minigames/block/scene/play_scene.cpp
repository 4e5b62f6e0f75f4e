/*
 * Builds the play window: a root object that carries the game's components, with the visible parts
 * in layers below it. PlayWindow only packs a builder, and BuildPlayWindow runs when the template
 * is given a root. The Timer and GamePlayUI must exist before the top row is added, because that
 * step writes into both. Each Add function creates one part of the window and stores its objects,
 * sounds or templates in the fields of the component that uses them. The venue decides whether the
 * clock is built and whether the score strip is active.
 */
#include "engine/animation/animator.h"
#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_board_generator.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/board/game_play_ui.h"
#include "minigames/block/board/score_manager.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/scene/templates.h"
#include "minigames/block/scene/widgets.h"
#include "minigames/block/shell/stack_manager.h"
#include "minigames/common/match_hud.h"

namespace BlockBuilder {

namespace {

using engine::Ease;
using engine::Image;
using engine::Object;
using engine::Ref;
using engine::Sound;
using engine::Sprite;
using engine::Vec2;
namespace anchor = look::anchor;

// Heights from the middle of the room below the players' strip.
constexpr float kTopRowY = 765;
// The alert uses this height too, so it appears over the middle of the board.
constexpr float kBoardY = 150;
constexpr float kTrayY = -610;

// AddTray centres the slots with index - 1, which is right for three only; another count needs
// another formula there.
constexpr int kSlots = 3;
// Also the width of a slot, so neighbours touch: 3 * 330 = 990, within the tray's 1040.
constexpr float kSlotPitch = 330;

// The gem's picture has a layer of its own over the socket and starts clear, without a sprite, so
// an empty cell shows just the socket. The counter is a child of that picture and moves with it.
void BuildCell(Ref<Object> root) {
    engine::BoxOf(root).SetSize(Vec2{kCellPixels});
    root->Add<Image>(Sprite("block/socket"));
    const Ref<Block> block = root->Add<Block>();
    const Ref<Object> picture = look::Layer(root, "Picture");
    block->blockImage = picture->Add<Image>(Sprite(), engine::kClear);
    block->txtCounter = look::Number(picture, "", 48).Named("Counter").Sized(70, 64).At(-2, -5).Hidden();
    block->explosion = ClearingEffects();
}

void BuildPanel(Ref<Object> root) {
    // Its lower lip is thicker, which the grid's builder allows for by lowering it.
    engine::BoxOf(root).SetSize({84, 106});
    root->Add<Image>(Sprite("block/frame"));
}

// Ten cells of 92 with nine gaps of 5 make 965, which fits the 1040 of the content area.
void AddBoard(Ref<Object> root, Ref<Object> content) {
    const auto board = root->Add<GameBoardGenerator>();
    board->TotalRows = 10;
    board->TotalColumns = 10;
    board->blockSpace = kCellGapPixels;
    // HelpClassic looks this object up by its name, so a new name has to be changed there too.
    board->BoardContent = look::Area(content, "Game-Content", {1040, 1040}).At(0, kBoardY);
    board->emptyBlockTemplate = {"Cell", BuildCell};
    board->blockPanel = {"Panel", BuildPanel};
}

void AddTray(Ref<Object> root, Ref<Object> content) {
    const auto spawner = root->Add<BlockShapeSpawner>();
    spawner->shapeBlockList = BasicShapes();
    spawner->shapeBlockList_Plus = AdvancedShapes();
    const Ref<Object> tray = look::Area(content, "Tray", {1040, 380}).At(0, kTrayY);
    tray->Add<Image>(Sprite("block/tray"));
    for (int index = 0; index < kSlots; ++index) {
        const auto slot = look::Area(tray, fmt::format("Slot{}", index + 1), {kSlotPitch, 360});
        // The offsets come out as -330, 0 and 330. The order counts: the help's hand starts from
        // the first container, the left one.
        spawner->ShapeContainers.push_back(slot.At(kSlotPitch * static_cast<float>(index - 1), 4));
    }
}

// In a tournament no clock label is made and timerTxt stays unset.
void AddTopRow(GamePlayUI& ui, Timer& modeTimer, Ref<Object> content, Venue venue) {
    const bool showsTime = venue == Venue::FreePlay;
    ui.timeBar = look::Area(content, "TimeBar", {880, 110}).At(-76, kTopRowY).Hidden();
    look::Picture(ui.timeBar, "block/hourglass", {104, 104}).Dock(anchor::kLeft);
    const Ref<Object> track =
        look::Area(ui.timeBar, "Track", {showsTime ? 590 : 760, 44}).Dock(anchor::kLeft, {108, 0});
    ui.timeBarFill = look::ProgressBar(track, engine::BoxOf(track).Size());
    if (showsTime) {
        modeTimer.timerTxt =
            look::Number(ui.timeBar, "", 60).Named("ModeClock").Sized(170, 90).Dock(anchor::kRight);
    }
    Bind(look::IconButton(content, "Button-Pause", "pause").At(456, kTopRowY), Ref<GamePlayUI>(ui),
         &GamePlayUI::OnPauseButtonPressed);
}

void AddAlert(GamePlayUI& ui, Ref<Object> content) {
    ui.alertWindow = look::Card(content, "Alert", {860, 220}, look::kAlert).At(0, kBoardY).Hidden();
    look::Number(ui.alertWindow, Say("No room left!", "لا توجد مساحة!"), 96).Sized(800, 170);
    look::PopInWhenShown(ui.alertWindow);
    ui.alertSound = Sound("block/stuck");
}

void AddScores(Ref<Object> root, Ref<Object> safe, Venue venue) {
    const auto scores = root->Add<ScoreManager>();
    const Ref<Object> strip =
        look::Area(safe, "Scores", {1080, minigames::MatchHud::kHeight}).Dock(anchor::kTop);
    // The labels are made in either venue, so ScoreManager has its references even while the strip
    // is inactive.
    strip->SetActive(venue == Venue::FreePlay);
    scores->txtScore = look::Number(strip, "0", 120).Named("Score").Sized(460, 160).At(0, -10);
    const auto best = look::Pill(strip, "0", {260, 88}).Named("BestScore").At(-386, -10);
    best->picture = Sprite("look/crown");
    scores->highScore = best;

    scores->scoreAnimator = look::Area(root, "FloatingScore", {400, 160}).Hidden();
    // A canvas of its own, at the dialogs' order, keeps the floating score above the clearing
    // effects.
    scores->scoreAnimator->Add<engine::Canvas>(kDialogSortOrder);
    scores->txtAnimatedText = look::Number(scores->scoreAnimator, "", 116).Sized(400, 160);
    // It starts where the shape was, above the finger.
    constexpr float kLift = GamePlay::kWorldUnitPixels;
    // The label rises by 130, springs from 0.4 to full size by 0.22 and fades from 0.7 on. The
    // clip moves the label inside its parent, which leaves the parent free to be placed at the
    // shape.
    engine::Clip rise;
    rise.Move("", {{0, {0, kLift, 0}}, {1, {0, kLift + 130, 0}, Ease::OutQuad}})
        .ScaleEvenly("", {{0, 0.4f}, {0.22f, 1, Ease::OutBack}})
        .Fade("", {{0.7f, 1}, {1, 0}});
    scores->txtAnimatedText->GetObject().Add<engine::Animator>()->AddState("Float", rise);
}

void GiveSounds(GamePlay& play) {
    play.blockSelectSound = Sound("block/pick");
    play.blockPlaceSound = Sound("block/place");
    play.blockNotPlacedSound = Sound("block/refuse");
    play.dealSound = Sound("block/deal");
    play.lineClear1 = Sound("block/clear1");
    play.lineClear2 = Sound("block/clear2");
    play.lineClear3 = Sound("block/clear3");
    play.lineClear4 = Sound("block/clear4");
    play.bombPlaceSound = Sound("block/fuse");
    play.bombBlastSound = Sound("block/blast");
    play.wipeSound = Sound("block/wipe");
}

void BuildPlayWindow(Ref<Object> root, Venue venue, int timedSeconds) {
    engine::BoxOf(root).Fill();
    const Ref<Object> safe = look::SafeArea(root);
    // The top inset is kept in both venues: the score strip fills it in free play, and the
    // players' strip has it in a tournament.
    const Ref<Object> content = look::Layer(safe, "Content", {.top = minigames::MatchHud::kHeight});

    const auto play = root->Add<GamePlay>();
    play->MaxAllowedRescuePerGame = -1;
    play->BombSprite = Sprite("block/bomb");
    play->timeSlider = root->Add<Timer>();
    play->timeSlider->MaxTimeCounter = timedSeconds;
    GiveSounds(*play);

    const auto ui = root->Add<GamePlayUI>();
    AddTopRow(*ui, *play->timeSlider, content, venue);
    AddBoard(root, content);
    AddTray(root, content);
    AddAlert(*ui, content);
    AddScores(root, safe, venue);
}

}  // namespace

engine::Template PlayWindow(Venue venue, int timedSeconds) {
    // The venue and the seconds are captured by value, because the builder runs after this
    // function has returned.
    return {window::kGamePlay, [=](Ref<Object> root) { BuildPlayWindow(root, venue, timedSeconds); }};
}

}  // namespace BlockBuilder
