/*
 * Turns a tap or a remote roll into a tumbling dice and then a report to its seat. A local roll
 * goes from OnDiceRoll through the seat to RollDice, a remote one enters at SimulateDice, and both
 * meet in RollDiceStart. The end of the animation calls SetDiceValue, which shows the face and
 * schedules the report. _isDiceAnimInProgress and the _handOver job hold what is still pending.
 * Init must come first, since enabling and rolling use the button and seat it stores.
 */
#include "ludo/gameplay/seats/dice.h"

#include "engine/animation/animator.h"
#include "engine/audio/speaker.h"
#include "engine/core/random.h"
#include "engine/device/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ludo/gameplay/feedback.h"
#include "ludo/gameplay/hud/tutorial_manager.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/gameplay/seats/player_operations.h"
#include "ludo/session/stored_settings_constants.h"

namespace qo::ludo::gameplay {
namespace {

using tutorial::TutorialManager;
using tutorial::TutorialType;
namespace Log = engine::Log;
namespace Keys = common::StoredSettingsConstants;

constexpr int kForcedSixRoll = 5;
constexpr int kForfeitingSixes = 3;
constexpr double kComputerHandOverSeconds = 0.5;
constexpr double kRemoteHandOverSeconds = 2;

/// Whether it was shown.
bool ShowHintUnlessSeen(TutorialType step, const char* seenKey) {
    if (engine::Settings::GetInt(seenKey) == 1) return false;
    TutorialManager::Instance()->ShowTutorialStep(step);
    return true;
}

}  // namespace

void Dice::Init(engine::Ref<Player> player, bool isMe) {
    _myPlayer = player;
    _button = GetObject().Get<engine::Button>();
    DisableDice();
    if (!isMe) return;
    if (ShowHintUnlessSeen(TutorialType::DiceRoll, Keys::DICE_ROLL)) {
        Log::Info("[Dice] :: Tutorial for dice shown");
    }
    if (DiceValue == kSix && ShowHintUnlessSeen(TutorialType::TokenSelection, Keys::TOKEN_SELECTION)) {
        Log::Info("[Dice] :: Tutorial for Pawn Selection shown");
    }
}

void Dice::EnableDice() {
    Log::Info("Enable Dice");
    ExecuteVibration();
    DisableDiceInputBlocker();
    EnableDiceInteractivity();
}

void Dice::DisableDice() {
    Log::Info("Disable Dice");
    EnableDiceInputBlocker();
    DisableDiceInteractivity();
}

void Dice::SetInteractive(bool interactive) {
    _button->SetInteractable(interactive);
    arrowObject->SetActive(interactive);
}

void Dice::ExecuteVibration() {
    VibrateIfOn();
}

void Dice::OnDiceRoll() {
    // Only the player's own tap marks the hint as seen, so until then Init shows it again.
    if (_myPlayer->IsMe()) engine::Settings::SetInt(Keys::DICE_ROLL, 1);
    TutorialManager::Instance()->DisableTutorial();
    _myPlayer->RollDice();
}

void Dice::RollDice() {
    DisableDiceInteractivity();
    const Byte value = GenerateDiceValue();
    const bool isOwnSix = _myPlayer->IsMe() && value == kSix;
    // Counts the local seat's sixes in a row. Another value resets it here, and the end of the
    // turn does so in OnTurnComplete.
    _consecutiveSixCount = isOwnSix ? _consecutiveSixCount + 1 : 0;
    RollDiceStart(value);
    _myPlayer->SetDiceValue(value);
    Log::Info("Dice Value: {}", value);
    if (isOwnSix) ShowHintUnlessSeen(TutorialType::TokenSelection, Keys::TOKEN_SELECTION);
}

int Dice::DrawFairValue() {
    return engine::Random().Range(1, kSix + 1);
}

// After four values without a six the counter reaches 5 on the next call, the draw is skipped and
// the initial six stands. A six, drawn or forced, sets the counter back to 0. The debug value
// takes precedence over both.
Byte Dice::GenerateDiceValue() {
    const engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    ++_diceRollCount;
    int value = kSix;
    if (manager->debugDiceRoll && _myPlayer->IsMe()) {
        value = manager->diceRollNumber;
    } else if (_diceRollCount != kForcedSixRoll) {
        value = drawValue();
    }
    if (value >= kSix) _diceRollCount = 0;
    return static_cast<Byte>(value);
}

void Dice::SimulateDice(Byte value) {
    DisableDiceInteractivity();
    RollDiceStart(value);
}

void Dice::RollDiceStart(Byte steps) {
    // A report still waiting from the previous roll would otherwise go out during this one, with
    // the new DiceValue.
    _handOver.Stop();
    DiceValue = steps;
    _isDiceAnimInProgress = true;
    Log::Info("Tag::GamePlay::- Roll Dice Start : PlayerId={}, Dice server value={}, Dice player value={}",
              _myPlayer->PlayerId(), steps, DiceValue);
    diceValueObject->GetObject().SetActive(false);
    diceAnim->GetObject().SetActive(true);
    diceAnim->Play(kRollState);
    PlaySound();
}

void Dice::SetDiceValue() {
    Log::Info("Tag::GamePlay::- Set Dice Value : PlayerId={}, Dice player value={}", _myPlayer->PlayerId(),
              DiceValue);
    // Shows the face and clears the animation flag before the new report is scheduled. Called
    // after the assignment below, it would cancel that report.
    StopDiceRollAnimCompleteRoutine();
    _myPlayer->playerOperation->CheckForUndoButton();

    const int movablePawns = CountMovablePawns();
    _handOver = After(HandOverDelay(movablePawns), [this, movablePawns] {
        _myPlayer->OnDiceRollAnimComplete(movablePawns == 0, DiceValue);
    });
}

// The local seat reports at once if two or more pawns can move, but waits undoButtonShowDelay on a
// third six in a row even then. A seat with a negative id always waits 0.5 seconds. Other seats
// wait 2 seconds with no or one movable pawn, and not at all with more.
double Dice::HandOverDelay(int movablePawns) const {
    // Where there is no choice to make, the face needs a moment to be read.
    const bool hasChoice = movablePawns >= 2;
    if (_myPlayer->IsMe()) {
        return hasChoice && _consecutiveSixCount < kForfeitingSixes ? 0
                                                                    : GlobalConstants::undoButtonShowDelay;
    }
    if (_myPlayer->PlayerId() < 0) return kComputerHandOverSeconds;
    return hasChoice ? 0 : kRemoteHandOverSeconds;
}

int Dice::CountMovablePawns() const {
    return static_cast<int>(_myPlayer->PossiblePawnsThatCanBeMoved(DiceValue).size());
}

void Dice::SetDiceValueSpontaneously(Byte value) {
    // The value is stored first, so that stopping the animation shows the new face. A value
    // outside the dice's range is ignored here, and the one already held is handed over.
    ReSyncDiceValue(value);
    StopDiceRollAnimCompleteRoutine();
    _myPlayer->OnDiceRollAnimComplete(CountMovablePawns() == 0, DiceValue);
}

void Dice::MasterReSyncDice(Byte steps) {
    if (!_isDiceAnimInProgress) SetDiceValueSpontaneously(steps);
}

void Dice::ReSyncDiceValue(Byte value) {
    if (!IsDiceValue(value)) return;
    DiceValue = value;
    diceValueObject->sprite = diceValueSprites[value - 1];
}

void Dice::ShowFace() {
    ReSyncDiceValue(DiceValue);
    diceValueObject->GetObject().SetActive(true);
    diceAnim->GetObject().SetActive(false);
}

void Dice::StopDiceRollAnimCompleteRoutine() {
    _handOver.Stop();
    // The exchange makes a repeated call harmless: the face is restored only if a roll was still
    // tumbling.
    if (std::exchange(_isDiceAnimInProgress, false)) ShowFace();
}

void Dice::OnTurnComplete() {
    _consecutiveSixCount = 0;
    StopDiceRollAnimCompleteRoutine();
}

void Dice::PlaySound() {
    engine::Speaker& speaker = *GetObject().Get<engine::Speaker>();
    PlayIfSoundOn(speaker, speaker.clip);
}

}  // namespace qo::ludo::gameplay
