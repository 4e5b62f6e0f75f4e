/*
 * Keeps the sheets of three games, which are shared static objects. `Roll` writes the pins into
 * their slot, lets one of the two advance methods move on the frame, roll and rack, and then works
 * out the totals and marks again from the slots. For the player it first saves the whole sheet in
 * `cache()`, which `Reroll` restores. A slot that a strike skips stays `kBlank`, and the bonus
 * count relies on that.
 */
#include "minigames/bowling/bowling_score.h"

#include <algorithm>
#include <stdexcept>

namespace bowling {
namespace {

constexpr int kLastFrame = BowlingScore::framesCount - 1;
constexpr int kBonusSlot = BowlingScore::kSlotCount - 1;

}  // namespace

BowlingScore::BowlingScore() {
    RoundsResults.fill(kBlank);
    hittedPins.fill(kBlank);
}

BowlingScore& BowlingScore::instance() {
    static BowlingScore game;
    return game;
}

BowlingScore& BowlingScore::cache() {
    static BowlingScore game;
    return game;
}

BowlingScore& BowlingScore::bot() {
    static BowlingScore game;
    return game;
}

void BowlingScore::StartGame() {
    cache() = instance() = bot() = BowlingScore();
}

RollResult BowlingScore::Roll(int remainingPins) {
    // Leaving before the copy keeps `cache()` as it was before the final roll, so that roll can
    // still be scored again.
    if (IsOver()) return lastResult;
    if (this == &instance()) cache().CopyFrom(*this);

    hittedPins[2 * currentFrame + currentRoll] = standingPinsCount - remainingPins;
    if (currentFrame == kLastFrame) {
        AdvanceInLastFrame(remainingPins);
    } else {
        AdvanceInEarlyFrame(remainingPins);
    }
    CalcResult();
    return lastResult;
}

RollResult BowlingScore::Reroll(int remainingPins) {
    if (this != &instance()) throw std::logic_error("Only the player's game can score a roll again");
    CopyFrom(cache());
    return Roll(remainingPins);
}

void BowlingScore::AdvanceInLastFrame(int remainingPins) {
    // A strike and a 3 make 13, a 6 and a 4 make 10, and both earn the third roll. The value
    // counts only at `currentRoll` 1, when both slots are filled.
    const bool earnedBonusRoll = hittedPins[kBonusSlot - 2] + hittedPins[kBonusSlot - 1] >= kPinCount;
    standingPinsCount = remainingPins;
    if (currentRoll == 2 || (currentRoll == 1 && !earnedBonusRoll)) {
        lastResult = RollResult::EndGame;
        currentFrame = framesCount;
    } else if (remainingPins == 0) {
        lastResult = RollResult::NextFrame;
        standingPinsCount = kPinCount;
    } else {
        lastResult = RollResult::NextRoll;
    }
    ++currentRoll;
}

void BowlingScore::AdvanceInEarlyFrame(int remainingPins) {
    // A strike passes this branch by, so the frame's second slot stays blank.
    if (remainingPins > 0 && currentRoll == 0) {
        lastResult = RollResult::NextRoll;
        currentRoll = 1;
        standingPinsCount = remainingPins;
        return;
    }

    if (remainingPins == 0) {
        lastResult = currentRoll == 0 ? RollResult::Strick : RollResult::Spare;
    } else {
        lastResult = remainingPins == kPinCount ? RollResult::Fail : RollResult::NextFrame;
    }
    ++currentFrame;
    currentRoll = 0;
    standingPinsCount = kPinCount;
}

void BowlingScore::CalcResult() {
    maxScore = 0;
    // The current frame is included, so its first roll counts at once. If it has no roll yet, its
    // points are `kBlank` and so is its total.
    for (int frame = 0; frame <= std::min(currentFrame, kLastFrame); ++frame) {
        const int points = FramePoints(frame);
        if (frame == 0) {
            RoundsResults[0] = points;
        } else if (points != kBlank) {
            RoundsResults[frame] = RoundsResults[frame - 1] + points;
        }
        maxScore = std::max(maxScore, RoundsResults[frame]);
    }

    // After an opening strike this is 2, so the marks begin with `X-`.
    const int slotsPassed = 2 * currentFrame + currentRoll;
    for (int slot = 0; slot < kSlotCount; ++slot) HittedPins[slot] = slot < slotsPassed ? Mark(slot) : ' ';
}

int BowlingScore::FramePoints(int frame) const {
    const int first = hittedPins[2 * frame];
    // A strike's blank second slot holds -1 and must count as 0, or the 10 pins would become 9 and
    // earn no bonus.
    const int pins = first + std::max(hittedPins[2 * frame + 1], 0);
    if (pins < kPinCount) return pins;
    // The last frame has only the one slot after its first two, so the same rule serves it.
    return pins + Bonus(2 * frame + 2, first == kPinCount ? 2 : 1);
}

int BowlingScore::Bonus(int slot, int rolls) const {
    int pins = 0;
    for (; slot < kSlotCount && rolls > 0; ++slot) {
        // Steps over the slot that a strike left blank: after two strikes and a 4, the first
        // frame's bonus is 10 + 4 and its points are 24.
        if (hittedPins[slot] == kBlank) continue;
        pins += hittedPins[slot];
        --rolls;
    }
    return pins;
}

char BowlingScore::Mark(int slot) const {
    const int pins = hittedPins[slot];
    if (pins == kPinCount) return 'X';
    if (pins == kBlank && slot == kBonusSlot) return ' ';
    if (pins <= 0) return '-';
    // Only the first two frames mark a spare; the later ones show its pins.
    const bool marksSpare = slot == 1 || slot == 3;
    if (marksSpare && hittedPins[slot - 1] + pins == kPinCount) return '/';
    return static_cast<char>('0' + pins);
}

}  // namespace bowling
