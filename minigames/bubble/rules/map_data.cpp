/*
 * Turns a level's table into cells with codes, and derives from these the board's sideways shift
 * and a colour to draw. LoadData parses the resource and hands it to LoadTable, which must settle
 * isStartWithLeft first, because that decides which columns of each line are read.
 */
#include "minigames/bubble/rules/map_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "minigames/bubble/rules/cell_code.h"
#include "minigames/bubble/rules/playfield.h"

namespace BubbleShooter {
namespace {

constexpr int kLastTextColumn = MapData::kTextColumns - 1;

bool StartsWithLeft(const std::vector<int>& firstLine) {
    if (firstLine[kLastTextColumn] != 0) return false;
    // The first change from the last column down decides. With zeros in columns 20 and 19 and a
    // bubble in 18, the change is found at 19, which is odd, so the result is true.
    for (int column = kLastTextColumn; column >= 2; --column) {
        if (firstLine[column] != firstLine[column - 1]) return IsOdd(column);
    }
    return false;
}

}  // namespace

void MapData::LoadData(int level) {
    LoadTable(MyUtilities::ParseFile(fmt::format("MapData/config_level_data_{}", level), kTextColumns));
}

void MapData::LoadTable(const Table& grid) {
    MapSizeY = static_cast<int>(grid.size());
    isStartWithLeft = !grid.empty() && StartsWithLeft(grid.front());
    BubbleData.clear();
    for (int row = 0; row > -MapSizeY; --row) {
        const std::vector<int>& line = grid[MapSizeY - 1 + row];
        const bool isLong = HexGrid{isStartWithLeft}.CheckLeftDisplacement(row);
        // A long row reads columns 20, 18 and so on to 0 as cells 0 to 10; a short one reads 19,
        // 17 and so on to 1 as cells 0 to 9.
        for (int column = isLong ? kLastTextColumn : kLastTextColumn - 1; column >= 0; column -= 2) {
            if (line[column] != 0)
                BubbleData.push_back({{(kLastTextColumn - column) / 2, row}, line[column]});
        }
    }
}

void MapData::LoadEndlessMapData() {
    isStartWithLeft = false;
    MapSizeY = 0;
}

float MapData::Displacement() const {
    constexpr float kHalfCell = BUBBLE_RADIUS / 2;
    const auto beginsOddRow = [](const Entry& entry) { return IsOdd(entry.cell.y) && entry.cell.x == 0; };
    const bool anyBeginsOddRow = std::ranges::any_of(BubbleData, beginsOddRow);
    if (!isStartWithLeft) return anyBeginsOddRow ? kHalfCell : 0;

    for (const Entry& entry : BubbleData) {
        if (entry.cell.x == HexGrid::kLastColumn) return IsOdd(entry.cell.y) ? -kHalfCell : 0;
    }
    return anyBeginsOddRow ? kHalfCell : -kHalfCell;
}

int MapData::DrawColor() const {
    std::vector<int> colors;
    // Repeats are kept, so a colour on six bubbles is listed six times. Codes with a modifier,
    // such as 304, are left out.
    for (const Entry& entry : BubbleData) {
        if (IsColor(entry.code)) colors.push_back(entry.code);
    }
    return colors.empty() ? 1 : engine::Random().Pick(colors);
}

}  // namespace BubbleShooter
