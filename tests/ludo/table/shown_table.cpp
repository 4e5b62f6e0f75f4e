/*
 * Turns the text dump of a screen back into a game position, so that what two processes show can
 * be compared. The constructor parses the JSON, keeps the text and rectangle of each object, and
 * reads the ranking. It then uses the board's rectangle to turn the centres of pawns and bonus
 * tiles into path indexes, stored by player name.
 */
#include "tests/ludo/table/shown_table.h"

#include <nlohmann/json.hpp>

#include "ludo/gameplay/scene/table_style.h"

namespace qo::ludo::testing_support {
namespace {

using namespace gameplay;
using engine::Vec2;

Vec2 CenterOf(const std::array<float, 4>& rect) {
    return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
}

/// kBaseIndex for a point that is on no tile of that seat's path.
int PathIndexAt(int seat, Vec2 point) {
    for (int index = 0; index <= kHomeIndex; ++index) {
        const Vec2 tile = index <= kLastTrackIndex ? layout::TrackPoint(layout::TrackIndex(seat, index))
                                                   : layout::ColumnPoint(seat, index - kLastTrackIndex - 1);
        // Half a cell of tolerance absorbs rounding without reaching the centre of a neighbouring
        // tile.
        if (glm::distance(tile, point) < layout::kCellUnits / 2) return index;
    }
    return kBaseIndex;
}

}  // namespace

ShownTable::ShownTable(const std::string& dump) {
    // A multimap is needed because all bonus tiles share the name extra_roll.
    std::multimap<std::string, std::array<float, 4>> rects;
    const nlohmann::json document = nlohmann::json::parse(dump);
    for (const nlohmann::json& object : document.at("objects")) {
        objects[object.at("name")] = object.at("text");
        rects.emplace(object.at("name"), object.at("rect"));
    }
    for (int place = 1; objects.contains(fmt::format("Winner {}", place)); ++place) {
        ranking.push_back(objects[fmt::format("Winner {}", place)]);
    }
    // A screen without a board leaves pawns and extraRolls empty.
    if (!rects.contains("Board")) return;

    const std::array<float, 4> board = rects.find("Board")->second;
    // Dividing by the board's size makes the result independent of the screen's, and the minus
    // sign flips the vertical axis.
    const auto onBoard = [&board](const std::array<float, 4>& rect) {
        return (CenterOf(rect) - CenterOf(board)) / Vec2{board[2], -board[3]} * scene::kBoardCells *
               layout::kCellUnits;
    };
    for (int seat = 0; seat < layout::kSeatCount; ++seat) {
        const auto name = objects.find(fmt::format("Name {}", seat + 1));
        if (name == objects.end() || name->second.empty()) continue;
        for (size_t pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
            const auto& rect = rects.find(fmt::format("Pawn {}-{}", seat + 1, pawn))->second;
            pawns[name->second][pawn] = PathIndexAt(seat, onBoard(rect));
        }
        std::vector<int>& tiles = extraRolls[name->second];
        for (const auto& [objectName, rect] : rects) {
            if (objectName == "extra_roll") tiles.push_back(PathIndexAt(seat, onBoard(rect)));
        }
        std::ranges::sort(tiles);
    }
}

}  // namespace qo::ludo::testing_support
