#pragma once

#include <vector>

#include "minigames/bubble/rules/hex_grid.h"
#include "minigames/bubble/rules/my_utilities.h"

namespace BubbleShooter {

/// The bubbles of one level. Its table is the board turned by half a circle: the last line is the top row
/// and the last column the left edge. Each bubble is written in two neighbouring columns.
struct MapData {
    static constexpr int kTextColumns = 21;

    struct Entry {
        Cell cell;
        /// See CellCode.
        int code = 0;

        bool operator==(const Entry&) const = default;
    };

    /// See HexGrid. It follows from the table's first line, so a table needs an odd number of lines.
    bool isStartWithLeft = false;
    /// The number of rows.
    int MapSizeY = 0;
    /// From the top row down, each from left to right.
    std::vector<Entry> BubbleData;
    int TargetNo1 = 0;
    int TargetNo2 = 0;
    int TargetNo3 = 0;
    int BubbleNumber = 0;

    void LoadData(int level);
    void LoadTable(const Table& grid);
    void LoadEndlessMapData();

    /// How far the board moves sideways to bring these bubbles into the middle.
    float Displacement() const;
    /// The colour of one of the level's plain bubbles; the first colour if it has none.
    int DrawColor() const;
};

}  // namespace BubbleShooter
