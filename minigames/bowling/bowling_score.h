#pragma once

#include <array>
#include <string>

namespace bowling {

inline constexpr int kPinCount = 10;

enum class RollResult {
    /// Another roll follows at the pins that still stand.
    NextRoll,
    Strick,
    Spare,
    /// A frame ended with no pin down.
    Fail,
    /// The next roll gets a fresh rack. Also what a strike or a spare in the last frame reports.
    NextFrame,
    EndGame,
};

/// The score sheet of one five-frame game. A frame has two roll slots, and the last one three.
class BowlingScore {
public:
    static constexpr int framesCount = 5;
    static constexpr int kSlotCount = 2 * framesCount + 1;
    /// A slot that has not been rolled, or a total that is not known yet.
    static constexpr int kBlank = -1;

    RollResult lastResult = RollResult::EndGame;
    int standingPinsCount = kPinCount;
    /// The running total after each frame; provisional while a bonus ball is still to be rolled.
    std::array<int, framesCount> RoundsResults;
    /// The pins that each slot's roll knocked down.
    std::array<int, kSlotCount> hittedPins;
    /// One mark for each slot.
    std::string HittedPins = std::string(kSlotCount, ' ');
    /// From 0; `framesCount` once the game is over.
    int currentFrame = 0;
    int currentRoll = 0;
    /// The running score.
    int maxScore = kBlank;

    BowlingScore();

    /// The player's game.
    static BowlingScore& instance();
    /// The player's game as it was before its latest roll.
    static BowlingScore& cache();
    /// The simulated opponent's game.
    static BowlingScore& bot();
    /// Begins all three anew.
    static void StartGame();

    bool IsOver() const { return currentFrame >= framesCount; }
    /// Records a roll after which that many pins stand. A game that is over stays as it is.
    RollResult Roll(int remainingPins);
    /// Scores the player's latest roll again. Throws for any other game.
    RollResult Reroll(int remainingPins);
    void CopyFrom(const BowlingScore& other) { *this = other; }
    /// Works out the totals and the marks.
    void CalcResult();

private:
    void AdvanceInLastFrame(int remainingPins);
    void AdvanceInEarlyFrame(int remainingPins);
    int FramePoints(int frame) const;
    /// The pins of the next `rolls` rolls from `slot` on, as far as they have been rolled.
    int Bonus(int slot, int rolls) const;
    char Mark(int slot) const;
};

}  // namespace bowling
