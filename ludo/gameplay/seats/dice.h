#pragma once

#include <array>
#include <functional>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "ludo/gameplay/rules/positions.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace qo::ludo::gameplay {

class Player;

/// A seat's dice. It makes the seat's values on the device that plays the seat, tumbles on every device,
/// and then hands the result to the seat.
class Dice : public engine::Component {
public:
    static constexpr char kRollState[] = "RollDiceAnimation";

    std::array<engine::Sprite, kSix> diceValueSprites;
    /// Points at the dice while it may be tapped.
    engine::Ref<engine::Object> arrowObject;
    engine::Ref<engine::Image> diceValueObject;
    /// Plays kRollState, which ends by calling DiceAnimator::FinishAnim.
    engine::Ref<engine::Animator> diceAnim;
    engine::Ref<engine::Object> inputBlocker;
    /// The source of fair values from 1 to 6.
    std::function<int()> drawValue = DrawFairValue;
    /// 0 before the first roll.
    Byte DiceValue = 0;

    void Init(engine::Ref<Player> player, bool isMe);

    void EnableDice();
    void DisableDice();
    void EnableDiceInteractivity() { SetInteractive(true); }
    void DisableDiceInteractivity() { SetInteractive(false); }
    void EnableDiceInputBlocker() { inputBlocker->SetActive(true); }
    void DisableDiceInputBlocker() { inputBlocker->SetActive(false); }
    void ExecuteVibration();

    /// The dice was tapped.
    void OnDiceRoll();
    /// Rolls on this device, and has the seat report the value.
    void RollDice();
    /// Fair, except that the fifth value since the last six is a six.
    Byte GenerateDiceValue();
    /// Shows a roll that was made elsewhere.
    void SimulateDice(Byte value);
    /// The tumbling is over.
    void SetDiceValue();
    /// Shows a value and hands it over, both at once.
    void SetDiceValueSpontaneously(Byte value);
    void MasterReSyncDice(Byte steps);
    /// Only shows the value. Ignores one that no dice has, such as 0.
    void ReSyncDiceValue(Byte value);
    /// Comes to rest at once, and hands nothing over any more.
    void StopDiceRollAnimCompleteRoutine();
    void OnTurnComplete();

private:
    static int DrawFairValue();
    void SetInteractive(bool interactive);
    void RollDiceStart(Byte steps);
    void ShowFace();
    double HandOverDelay(int movablePawns) const;
    int CountMovablePawns() const;
    void PlaySound();

    engine::Ref<Player> _myPlayer;
    engine::Ref<engine::Button> _button;
    /// Values made on this device since the last six.
    int _diceRollCount = 0;
    /// Of the local seat, in this turn.
    int _consecutiveSixCount = 0;
    bool _isDiceAnimInProgress = false;
    engine::Job _handOver;
};

/// Takes the end of the roll animation to its dice.
class DiceAnimator : public engine::Component {
public:
    engine::Ref<engine::Object> mainDice;

    void FinishAnim() { mainDice->Get<Dice>()->SetDiceValue(); }
};

}  // namespace qo::ludo::gameplay
