// What is seen and heard of a pawn.

#include "engine/audio/speaker.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/text/string_color_extension.h"
#include "framework/tween/tween_position.h"
#include "framework/tween/tween_scale.h"
#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/board/pawn.h"
#include "ludo/gameplay/board/pawn_data.h"
#include "ludo/gameplay/feedback.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"

namespace qo::ludo::gameplay {
namespace {

using namespace GlobalConstants;
using engine::Seconds;
using engine::Vec3;
using VTools::Tween::TweenPosition;

const Vec3 kHopHeight{0, 10, 0};
constexpr float kWalkingScale = 1.1f;
constexpr double kWalkDelaySeconds = 0.5;
constexpr double kStepSoundDelaySeconds = 0.1;
constexpr double kHomeGlowSeconds = 1.5;
constexpr int kLocalSortOrder = 3;
constexpr int kOtherSortOrder = 2;

}  // namespace

// Keeps the resting place and size from the scene before anything moves the pawn. WalkBack returns
// to that position, and SetScale measures from that scale.
void Pawn::OnCreate() {
    _initPosition = GetObject().LocalPosition();
    _initScale = GetObject().LocalScale();
    _myButton = GetObject().Get<engine::Button>();
    Highlight(false);
}

void Pawn::OnDestroy() {
    engine::Log::Info("[Pawn] :: Help Getting Destroyed");
}

void Pawn::Init(engine::Ref<Player> player, const PawnData& data) {
    _myPlayer = player;
    _colorId = data.colorType;
    pawnImage->sprite = data.pawnSprite;
    countIndicator->color = data.color;
    // The local player's pawns get the higher order, 3 against 2, so they are drawn over the
    // others where they overlap.
    pawnCanvas->sortOrder = player->IsMe() ? kLocalSortOrder : kOtherSortOrder;
}

// Plays the move in up to two parts: to the tile the dice lead to, then on to _finalTileIndex if
// that lies further. With landing 10 and final 12, the second part hops over 11 and 12.
// currentTileIndex must still be the tile being left, as it tells a jump out of base from a walk
// and gives the first hop's origin.
engine::Routine Pawn::Walk(int landingIndex) {
    GetObject().MoveToFront();
    if (currentTileIndex == kBaseIndex) {
        co_await JumpOut();
    } else {
        co_await Seconds(kWalkDelaySeconds);
        co_await Hop(currentTileIndex, landingIndex);
    }

    if (landingIndex < _finalTileIndex) {
        engine::Log::Info("{}", StringColorExtension::ToGreen("Play Sling Effect"));
        // Rewound first, so that the effect plays from its beginning at every fling.
        ResetBlastEffect();
        blastEfect->PlayForward();
        PlayTokenAudio(PlayerManager::Instance()->sfxTokenSling);
        co_await Hop(landingIndex, _finalTileIndex);
    }

    // A move that the room may never have heard must not kill or win.
    while (_myPlayer->HasUnconfirmedMove()) co_await engine::NextFrame();
    // Gets the landing tile even after a fling, not the tile where the pawn now stands.
    MoveFinished(TileAt(landingIndex));
}

// The fields called speed are durations in seconds: they are both awaited and given to the tween
// as its length.
engine::Routine Pawn::JumpOut() {
    const Vec3 start = TileAt(kStartIndex)->Position();
    SetScale(kWalkingScale);
    PlayMoveSoundSoon();
    GlideTo(start + kHopHeight, moveToStartPositionSpeed);
    co_await Seconds(moveToStartPositionSpeed);
    GlideTo(start, singlePathSpeed);
    co_await Seconds(moveToStartPositionSpeed);
}

// Visits from + 1 up to and including to, rising and then dropping on each tile. The wait at the
// top of each round lets the previous drop finish, and the one after the loop does so for the
// last. From 4 to 7 that makes 3 * 2 + 2 = 8 times singlePathSpeed.
engine::Routine Pawn::Hop(int from, int to) {
    SetScale(kWalkingScale);
    for (int index = from + 1; index <= to; ++index) {
        const Vec3 next = TileAt(index)->Position();
        co_await Seconds(singlePathSpeed);
        PlayMoveSoundSoon();
        GlideTo(next + kHopHeight, singlePathSpeed);
        co_await Seconds(singlePathSpeed);
        GlideTo(next, singlePathSpeed);
    }
    co_await Seconds(2 * singlePathSpeed);
}

// Passes each tile below from, down to the start tile, at hop height without touching down. The
// last glide, into base, is not awaited, so the routine ends while the pawn is still moving.
engine::Routine Pawn::WalkBack(int from) {
    engine::Log::Info("Tag::GamePlay::- Reverse anim : PlayerId={}, Pawn index={} ", _myPlayer->PlayerId(),
                      pawnIndex);
    GetObject().MoveToFront();
    co_await Seconds(reverseAnimationSpeed);
    SetScale(kWalkingScale);
    for (int index = from - 1; index >= kStartIndex; --index) {
        GlideTo(TileAt(index)->Position() + kHopHeight, reverseAnimationSpeed);
        co_await Seconds(reverseAnimationSpeed);
        PlayMoveSoundSoon();
    }
    GlideTo(_initPosition, reverseAnimationSpeed);
    ResetPawnSize();
}

// Returns at once; a caller that needs the pawn to arrive must wait for the same number of seconds
// itself.
void Pawn::GlideTo(Vec3 position, float seconds) {
    TweenPosition::Begin(GetObject(), seconds, position);
}

void Pawn::StopWalking() {
    _walk.Stop();
    // The tween runs apart from the routine, so stopping the routine alone would let the current
    // glide go on.
    if (const auto glide = GetObject().Get<TweenPosition>()) glide->SetEnabled(false);
}

void Pawn::StandAt(Vec3 position, float scale) {
    GetObject().SetLocalPosition(position);
    GetObject().MoveToFront();
    SetScale(scale);
}

// The share is of the scale kept at creation, not of the present one, so setting 1.1 twice still
// gives 1.1. Depth is left alone.
void Pawn::SetScale(float share) {
    GetObject().SetLocalScale({_initScale.x * share, _initScale.y * share, _initScale.z});
}

void Pawn::ResetPawnSize() {
    ResetScale();
    ToggleGlow(false);
}

void Pawn::ResetBlastEffect() {
    blastEfect->ResetToBeginning();
}

void Pawn::Highlight(bool active) {
    _myButton->SetEnabled(active);
    _myButton->SetInteractable(active);
    highlight->SetActive(active);
    if (active) GetObject().MoveToFront();
}

// Changes only whether the button reacts; unlike Highlight, it leaves the marker and the drawing
// order as they are.
void Pawn::ToggleInteractivity(bool value) {
    _myButton->SetInteractable(value);
}

void Pawn::SetPawnCount(int count) {
    countText->SetNumber(count);
    // A lone pawn shows no number; the indicator appears from 2 on.
    ToggleCountIndicator(count > 1);
}

void Pawn::CalculatePawnCount(engine::Ref<BoardTile> tile) {
    if (tile) tile->SetPawnCount();
}

void Pawn::ToggleCountIndicator(bool value) {
    countIndicator->GetObject().SetActive(value);
}

void Pawn::PerformWinAction() {
    // The exchange sets the flag and yields its old value, so a repeated call ends here without a
    // second sound or glow.
    if (std::exchange(_hasPlayedOnce, true)) return;
    PlayTokenAudio(PlayerManager::Instance()->sfxTokenHome);
    ToggleGlow(true);
    After(kHomeGlowSeconds, [this] { ReducePawnSize(); });
}

void Pawn::PlayMoveSoundSoon() {
    // The sound setting and the clip are read when the delay is over, not when the step begins.
    After(kStepSoundDelaySeconds, [this] { PlayIfSoundOn(*tokenMoveSource, tokenMoveSource->clip); });
}

void Pawn::PlayTokenAudio(const engine::Sound& clip) {
    PlayIfSoundOn(*tokenAudioSource, clip);
}

void Pawn::PlayProtectedTileSound() {
    // The range test comes first, so tiles past the shared track are not looked up and make no
    // sound.
    if (currentTileIndex <= kLastTrackIndex && TileAt(currentTileIndex)->isProtectedPlace) {
        PlayTokenAudio(PlayerManager::Instance()->sfxSafeZone);
    }
}

}  // namespace qo::ludo::gameplay
