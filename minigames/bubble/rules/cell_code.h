#pragma once

namespace BubbleShooter {

// A bubble's ID is a colour from 1 to kColorCount or one of these kinds. Any other matches nothing.
inline constexpr int kNoColor = -1;
inline constexpr int kColorCount = 10;
/// Never holds the board, not even in the top row.
inline constexpr int kStone = 13;
/// Clears its row when a shot lands beside it.
inline constexpr int kThunder = 14;
/// Holds the board as the top row does.
inline constexpr int kAnchor = 15;
/// Clears every bubble of the colour that lands beside it.
inline constexpr int kPlasma = 17;
/// In a level table only: stands for one of the level's colours.
inline constexpr int kRandomColor = 18;
inline constexpr int kRainbow = 19;
inline constexpr int kBomb = 20;

// The modifiers.
inline constexpr int kDecorated = 1;
inline constexpr int kCostsAShot = 3;
inline constexpr int kFrozen = 4;

/// Added to a colour, gives the code of a bubble that changes its colour after every shot.
inline constexpr int kChanging = 3000;

constexpr bool IsColor(int id) {
    return id >= 1 && id <= kColorCount;
}

/// What a code of a level table stands for: up to 100 an ID, and above that 100 x ID + modifier.
struct CellCode {
    int id = 0;
    int special = 0;
    bool changing = false;

    static constexpr CellCode Read(int code) {
        if (code <= 100) return {code};
        if (code / 100 == kChanging / 100) return {code % 100, 0, true};
        return {code / 100, code % 100};
    }
};

}  // namespace BubbleShooter
