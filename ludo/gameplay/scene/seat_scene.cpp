/*
 * Builds a card for each seat, with portrait and dice, together with the seat's signs on the board
 * and its pawns. AddSeats sets up the player manager with looks and sounds, calls AddSeat once per
 * seat, and at the end gives the player's own seat its extra buttons. AddSeat fills the fields of
 * one Player, and the helpers it calls bind taps to that player's or its dice's methods.
 * Everything is mirrored by the corner in which the seat's yard lies, so a single layout serves
 * all seats. The board must already have its tiles, because each seat takes its path from them.
 */
#include "ludo/gameplay/scene/seat_scene.h"

#include "engine/animation/animator.h"
#include "framework/look/look.h"
#include "ludo/gameplay/board/board_manager.h"
#include "ludo/gameplay/scene/board_scene.h"
#include "ludo/gameplay/scene/table_style.h"
#include "ludo/gameplay/seats/dice.h"
#include "ludo/gameplay/seats/dice_cube.h"
#include "ludo/gameplay/seats/gameplay_player_profile.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/gameplay/seats/player_timer.h"
#include "sdk/ui/web_image.h"

namespace qo::ludo::gameplay::scene {
namespace {

using engine::Animator;
using engine::Clip;
using engine::Color;
using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Sound;
using engine::Sprite;
using engine::Vec2;
namespace anchor = look::anchor;

// Wide enough for two slots: with centres 94 from the middle, the portrait of 164 covers 12 to 176
// on its side and the dice tray of 156 covers 16 to 172 on the other, within the half width of
// 192.
const Vec2 kCardSize{384, 184};
constexpr float kCardGap = 24;
/// From the card's middle to its avatar, and the other way to its dice.
constexpr float kCardSlot = 94;
constexpr float kDiceSide = 116;
constexpr float kTumbleSeconds = 0.7f;

std::vector<PawnData> PawnLooks() {
    return {{"Red", PlayerColors::Red, Color::Hex(0xF5455C), Sprite("ludo/pawn_red")},
            {"Green", PlayerColors::Green, Color::Hex(0x22C06B), Sprite("ludo/pawn_green")},
            {"Yellow", PlayerColors::Yellow, Color::Hex(0xFFC022), Sprite("ludo/pawn_yellow")},
            {"Blue", PlayerColors::Blue, Color::Hex(0x2E9BFF), Sprite("ludo/pawn_blue")}};
}

/// Up, round several times, and down with a bounce. It ends unturned, and so on the rolled face.
Clip Tumble() {
    // With 0.7 seconds in all, the landing is at 0.56. The turn ends at 0.62, the fall at 0.64 and
    // the last scaling at 0.7, so the cube is at rest when the cue fires. In a clip shorter than
    // 0.4 seconds the fall's last key, at 0.8 of the length plus 0.08, would come after the end.
    constexpr float kLandsAt = 0.8f * kTumbleSeconds;
    return Clip(kTumbleSeconds)
        .Turn("Pose", {{0, {-540, 450, 200}}, {kLandsAt + 0.06f, {0, 0, 0}, Ease::OutQuad}})
        .Move("Cube", {{0, {}}, {0.2f, {0, 46, 0}, Ease::OutQuad}, {kLandsAt + 0.08f, {}, Ease::OutBounce}})
        .ScaleEvenly("Cube", {{0, 0.8f},
                              {0.2f, 1.05f},
                              {kLandsAt - 0.1f, 0.9f},
                              {kLandsAt + 0.06f, 1.12f},
                              {kTumbleSeconds, 1}})
        .AddCue(kTumbleSeconds, "FinishAnim");
}

Ref<Animator> AddTumblingDice(Ref<Dice> dice) {
    const Ref<Object> object = look::Area(dice->GetObject(), "Tumble", Vec2{kDiceSide}).Hidden();
    const Ref<DiceCube> cube = look::Area(object, "Cube", Vec2{kDiceSide})->Add<DiceCube>();
    cube->dice = dice;
    // The clip turns this empty child and not the cube's object, which it only lifts and scales.
    // The cube gets the turn through its `pose`, and the clip finds both children by their names.
    cube->pose = object->AddChild("Pose");

    const Ref<DiceAnimator> ending = object->Add<DiceAnimator>();
    ending->mainDice = dice->GetObject();
    const Ref<Animator> animator = object->Add<Animator>();
    // The cue's name must match the one that Tumble adds at the end of the clip, or FinishAnim is
    // not called and the roll's ending never comes.
    animator->AddState(Dice::kRollState, Tumble()).OnCue("FinishAnim", *ending, [ending] {
        ending->FinishAnim();
    });
    return animator;
}

/// `inward` is 1 on a card at the left of the screen, and -1 on one at the right.
Ref<Dice> AddDice(Ref<Object> card, int seat, float inward) {
    const Vec2 traySize{156};
    const auto tray = look::Plate(card, fmt::format("Dice {}", seat + 1), traySize).At(inward * kCardSlot, 0);
    const Ref<Dice> dice = tray.Root()->Add<Dice>();
    for (int value = 1; value <= kSix; ++value) {
        // Value v is kept at index v - 1: a 3 is at index 2 and shows "ludo/dice_3".
        dice->diceValueSprites[static_cast<size_t>(value - 1)] = Sprite(fmt::format("ludo/dice_{}", value));
    }
    dice->diceValueObject = look::Picture(tray, "ludo/dice_6", Vec2{kDiceSide}).Named("Face");
    dice->diceAnim = AddTumblingDice(dice);

    // As large as the tray and added after the face and the tumbling cube, so it lies over them
    // and takes the taps that would otherwise reach the tray's OnDiceRoll. It is not hidden here,
    // so the dice starts out blocked.
    const auto blocker = look::Plate(tray, "Blocker", traySize, look::kIndigo.WithAlpha(0.3f));
    blocker->takesTaps = true;
    dice->inputBlocker = blocker;

    const Ref<Object> arrow = look::Area(tray, "Arrow", Vec2{100}).At(inward * 166, 0).Hidden();
    // On a card at the right the whole arrow is turned by 180 degrees. The clip moves the picture
    // inside it along its own x axis, so one clip slides it away from the dice on either side.
    arrow->SetLocalEuler({0, 0, inward > 0 ? 0 : 180});
    look::Picture(arrow, "ludo/dice_arrow", Vec2{100});
    arrow->Add<Animator>()->AddState(
        "Point", Clip().Looping().Move("dice_arrow", {{0, {}}, {0.35f, {26, 0, 0}}, {0.7f, {}}}));
    dice->arrowObject = arrow;

    AddSpeaker(tray, "ludo/dice");
    tray.OnClick(*dice, [dice] { dice->OnDiceRoll(); });
    return dice;
}

Ref<Object> AddMutedMark(Ref<Object> parent, std::string name, std::string icon, Vec2 place) {
    const auto mark =
        look::Picture(parent, "look/disc", Vec2{56}).Tinted(look::kAlert).At(anchor::kCenter, place);
    look::Icon(mark, std::move(icon), 38);
    return mark.Named(std::move(name)).Hidden();
}

void AddPortrait(Ref<Player> player, int seat, float inward) {
    // The portrait takes the outer slot and the dice the inner one, hence the minus sign.
    const auto portrait = look::Area(player->GetObject(), fmt::format("Profile {}", seat + 1), Vec2{164})
                              .At(-inward * kCardSlot, 0)
                              .OnClick(*player, [player] { player->OnClickPlayerInfo(); });
    player->playerTimer = portrait->Add<PlayerTimer>();
    player->playerTimer->countDownClock = look::ProgressRing(portrait, 166);
    // The ring starts empty, so no time shows before the first turn.
    player->playerTimer->countDownClock->fillAmount = 0;
    player->playerTimer->audioSources = {AddSpeaker(portrait, "ludo/clock")};

    player->gameplayPlayerProfile = portrait->Add<GameplayPlayerProfile>();
    player->gameplayPlayerProfile->playerAvatar = KUVSDK::WebAvatar(portrait, 132, engine::kWhite);
    player->muteImage =
        AddMutedMark(portrait, fmt::format("Muted {}", seat + 1), "mic_off", {-inward * 58, 56});
    player->autoplayCounter = look::Pill(portrait, "0/5", {112, 52}, look::kAlert)
                                  .Named(fmt::format("AutoPlays {}", seat + 1))
                                  .At(0, -68)
                                  .Hidden();
}

/// What is shown on a seat's yard. It is laid out in pixels, like the rest of the screen.
void AddYardSigns(Ref<Player> player, Ref<Object> layer, int seat, float upward) {
    const Ref<Object> yard = layer->AddChild(fmt::format("Yard {}", seat + 1), {layout::YardCenter(seat), 0});
    // Cancels the scale by kPixelsPerUnit that AddBoard put on the board's root. The position
    // above is still in board units, because it belongs to the layer's space.
    yard->SetLocalScale(1 / kPixelsPerUnit);

    const Ref<Object> light = look::Picture(yard, "ludo/yard_light", Vec2{6.4f * kCellPixels}).Hidden();
    light->Add<Animator>()->AddState("Breathe",
                                     Clip().Looping().Fade("", {{0, 1}, {0.6f, 0.35f}, {1.2f, 1}}));
    player->turnMarkers.push_back(light);

    // Towards the outer edge of the yard: 2.48 cells from its centre, while the light reaches 3.2.
    const auto name = look::Number(yard, "", 42).Sized(370, 60).At(0, upward * 2.48f * kCellPixels);
    player->gameplayPlayerProfile->playerName = name.Named(fmt::format("Name {}", seat + 1));

    const auto rank = look::Area(yard, fmt::format("Rank {}", seat + 1), Vec2{260}).Hidden();
    look::Sunburst(rank, 400);
    look::Picture(rank, "look/crown", Vec2{170}).At(0, 42);
    player->rankText = look::Number(rank, "", 92).Sized(250, 120).At(0, -72);
    look::PopInWhenShown(rank);
    player->rankObject = rank;
}

Ref<Player> AddSeat(Ref<Object> table, const BoardManager& board, Ref<Object> pawnLayer, int seat) {
    // Each part is -1 or 1, as long as no yard centre lies on an axis. A yard at the upper left
    // gives (-1, 1), so its card goes above the board at the left, and `inward` is -(-1) = 1.
    const Vec2 corner = glm::sign(layout::YardCenter(seat));
    // Sideways, the card's outer edge ends 12 short of the board's edge: the half width of 192 is
    // first taken off and then covered by the card itself. Upwards or downwards, its near edge
    // stays kCardGap away from the board.
    const Vec2 place =
        corner * Vec2{(kBoardPixels - kCardSize.x) / 2 - 12, (kBoardPixels + kCardSize.y) / 2 + kCardGap};
    const Ref<Object> card =
        look::Area(table, fmt::format("Player {}", seat + 1), kCardSize).At(anchor::kCenter, place);
    const Ref<Player> player = card->Add<Player>();

    // Three plates, each 6 smaller on every side than the one before: the halo reaches 10 beyond
    // the card size, the rim 4, and the card stops 2 inside it. So 6 of the rim shows around the
    // card. The last arguments fall by 6 as well, which keeps the corners parallel.
    const auto halo = look::Plate(card, "Turn", kCardSize + 20.0f, engine::kWhite, 58).Hidden();
    const auto rim = look::Plate(card, "Rim", kCardSize + 8.0f, engine::kWhite, 52);
    look::Plate(card, "Card", kCardSize - 4.0f, look::kCard, 46);
    // This assignment replaces the list, and AddYardSigns later appends the yard light to it. Done
    // after that call, it would drop the light.
    player->turnMarkers = {halo};
    player->tintedImages = {rim};
    AddPortrait(player, seat, -corner.x);
    player->dice = AddDice(card, seat, -corner.x);
    player->leftRoomObject = look::Pill(player->dice->GetObject(), "Left", {140, 64}, look::kAlert)
                                 .Named(fmt::format("Left {}", seat + 1))
                                 .Hidden();

    // Must follow AddPortrait, which creates the profile whose playerName is set in here.
    AddYardSigns(player, board.antiBoard, seat, corner.y);
    player->path = PathOf(board, seat);
    // Added in index order, so that a pawn's position in the list equals its pawnIndex.
    for (int index = 0; index < kPawnsPerSeat; ++index)
        player->pawns.push_back(AddPawn(pawnLayer, seat, index));
    player->pawnCutFx = PawnCutTemplate();
    return player;
}

// The order of the calls is the order in the row. All four controls start hidden.
void AddOwnButtons(Ref<Player> player, Ref<Object> row) {
    player->chatButton = look::IconButton(row, "Button-Voice", "mic").Hidden().OnClick(*player, [player] {
        player->OnClickVoiceButton();
    });
    player->speakerButton =
        look::IconButton(row, "Button-Speaker", "volume_up").Hidden().OnClick(*player, [player] {
            player->OnClickSpeakerButton();
        });
    // A child of the speaker button, so it cannot show while the button is hidden.
    player->speakerMuteImage =
        AddMutedMark(player->speakerButton->GetObject(), "SpeakerMuted", "volume_off", {46, 46});
    player->undoButton = look::IconButton(row, "Button-Undo", "undo").Hidden().OnClick(*player, [player] {
        player->UndoDiceRoll();
    });

    const auto autoPlay = look::Switch(row, "Toggle-AutoPlay", true).Hidden();
    look::Caption(autoPlay, "Auto-play", {200, 52}).At(195, 0).Aligned(engine::Align::Left);
    // Attached once the switch exists, so nothing that happens while it is being made reaches
    // OnAutoPlayToggle.
    autoPlay->Changed.Listen(*player, &Player::OnAutoPlayToggle);
    player->autoplayToggle = autoPlay;
}

}  // namespace

Ref<PlayerManager> AddSeats(Ref<Object> table, const BoardManager& board, Ref<Object> buttonRow) {
    const Ref<PlayerManager> manager = table->Add<PlayerManager>();
    manager->pawnData = PawnLooks();
    manager->commonAudioSource = AddSpeaker(table);
    manager->sfxTokenKill = Sound("ludo/kill");
    manager->sfxTokenDeath = Sound("ludo/death");
    manager->sfxTokenHome = Sound("ludo/home");
    manager->sfxTokenSling = Sound("ludo/sling");
    manager->sfxTokenAdditionalRole = Sound("ludo/extra_roll");
    manager->sfxSafeZone = Sound("ludo/safe");
    manager->sfxWin = Sound("ludo/seat_won");

    // One layer for the pawns of all seats, inside the same area as the tiles, so that pawn
    // positions and tile points share one space.
    const Ref<Object> pawnLayer = look::Layer(board.antiBoard, "Pawns");
    const Ref<Object> effects = look::Layer(board.antiBoard, "Effects");
    // With its own sort order, an effect's place above or below the pawns does not depend on when
    // the layer was added.
    effects->Add<engine::Canvas>(order::kEffects);
    for (int seat = 0; seat < layout::kSeatCount; ++seat) {
        manager->players.push_back(AddSeat(table, board, pawnLayer, seat));
        manager->players.back()->effectsLayer = effects;
    }
    // Has to come after the loop, because until then the manager has no players from which to name
    // its own.
    AddOwnButtons(manager->MyPlayer(), buttonRow);
    return manager;
}

}  // namespace qo::ludo::gameplay::scene
