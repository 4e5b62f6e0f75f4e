/*
 * Turns an interrupted game into XML text and back, and judges whether a record that was read can
 * be taken over. ReadRecord checks the structure before it fills anything in, but takes the
 * numbers as they come; IsPlayable then checks ranges, shape ids and bomb positions, so a caller
 * needs both before it lays out a board. Reading and writing must agree on the element names.
 */
#include "minigames/block/rules/previous_session_data.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/split.h"
#include "minigames/block/rules/text_formats.h"
#include "sdk/data/text.h"

namespace BlockBuilder {

namespace {

using KUVSDK::ParseInt;
using pugi::xml_node;

/// More cells a side would be too small for a finger.
constexpr int kLargestGridSide = 20;
/// Far beyond any game, and far enough below the largest int to go on counting.
constexpr int kLargestCount = 1'000'000'000;

// Any DOCTYPE counts, whatever it declares. The node is in the tree only because ReadRecord parses
// with parse_doctype; under parse_default alone pugixml drops it and this would find nothing.
bool DeclaresEntities(const pugi::xml_document& document) {
    return document.find_child([](xml_node node) { return node.type() == pugi::node_doctype; });
}

// BlockData and PlacedBombs are not asked for: without them a record simply has no rows or no
// bombs.
bool HasRequiredElements(xml_node root, GameMode playedMode) {
    for (const char* name : {"ShapeInfo", "Score", "TotalRescueDone", "TotalFreeRescueDone", "MovesCount"}) {
        if (!root.child(name)) return false;
    }
    return !HasTimeBar(playedMode) || root.child("RemainingTime");
}

PlacedBomb ConverToPlacedBombInfo(xml_node element) {
    return {ParseInt(element.attribute("rowID").value()), ParseInt(element.attribute("columnID").value()),
            ParseInt(element.attribute("bombCounter").value())};
}

template <class Value>
void CreateElement(xml_node parent, const char* elementName, Value value) {
    parent.append_child(elementName).text().set(value);
}

void CreateBombElement(xml_node parent, const PlacedBomb& bomb) {
    xml_node element = parent.append_child("Bomb");
    element.append_attribute("rowID").set_value(bomb.rowID);
    element.append_attribute("columnID").set_value(bomb.columnID);
    element.append_attribute("bombCounter").set_value(bomb.bombCounter);
}

}  // namespace

// The record's own mode goes into currentMode, but playedMode decides which optional parts count.
// A record written for CLASSIC holds no RemainingTime, so reading it for TIMED gives an empty
// result.
std::optional<PreviousSessionData> ReadRecord(std::string_view xml, GameMode playedMode) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype)) return {};
    const xml_node root = document.document_element();
    const std::optional<GameMode> mode = ModeNamed(KUVSDK::Trimmed(root.child_value("ModeName")));
    if (!mode || DeclaresEntities(document) || !HasRequiredElements(root, playedMode)) return {};

    PreviousSessionData game;
    game.currentMode = *mode;
    // A missing BlockData is a null node, whose children are an empty range. The grid then stays
    // empty, and IsPlayable takes its size from the limits.
    for (const xml_node row : root.child("BlockData").children("Row")) {
        game.blockGridInfo.emplace_back(row.child_value());
    }
    game.shapeInfo = root.child_value("ShapeInfo");
    game.score = ParseInt(root.child_value("Score"));
    game.totalRescueDone = ParseInt(root.child_value("TotalRescueDone"));
    game.totalFreeRescueDone = ParseInt(root.child_value("TotalFreeRescueDone"));
    if (HasBombs(playedMode)) {
        for (const xml_node bomb : root.child("PlacedBombs").children("Bomb")) {
            game.placedBombInfo.push_back(ConverToPlacedBombInfo(bomb));
        }
    }
    if (HasTimeBar(playedMode)) game.remainingTime = ParseInt(root.child_value("RemainingTime"));
    game.movesCount = ParseInt(root.child_value("MovesCount"));
    return game;
}

// The root and its name come from `blank`. Here currentMode alone decides whether bombs and time
// are written.
std::optional<std::string> WriteRecord(const PreviousSessionData& game, std::string_view blank) {
    pugi::xml_document document;
    if (!document.load_buffer(blank.data(), blank.size())) return {};
    xml_node root = document.document_element();

    // pugixml copies the text, so the temporary string may end with this statement.
    CreateElement(root, "ModeName", NameOf(game.currentMode).c_str());
    const xml_node rows = root.append_child("BlockData");
    for (const std::string& row : game.blockGridInfo) CreateElement(rows, "Row", row.c_str());
    CreateElement(root, "ShapeInfo", game.shapeInfo.c_str());
    CreateElement(root, "Score", game.score);
    CreateElement(root, "TotalRescueDone", game.totalRescueDone);
    CreateElement(root, "TotalFreeRescueDone", game.totalFreeRescueDone);
    if (HasBombs(game.currentMode)) {
        const xml_node bombs = root.append_child("PlacedBombs");
        for (const PlacedBomb& bomb : game.placedBombInfo) CreateBombElement(bombs, bomb);
    }
    if (HasTimeBar(game.currentMode)) CreateElement(root, "RemainingTime", game.remainingTime);
    CreateElement(root, "MovesCount", game.movesCount);

    std::ostringstream text;
    // Raw means no indentation or line breaks. pugixml puts a declaration in front, as the default
    // flags kept none from `blank`.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

bool IsPlayable(const PreviousSessionData& game, const RecordLimits& limits) {
    const bool hasGrid = !game.blockGridInfo.empty();
    const auto rows = hasGrid ? std::ssize(game.blockGridInfo) : limits.rows;
    // The first row's fields give the width: "-1,3,3" makes three columns.
    const auto columns =
        hasGrid ? std::ssize(engine::Split(game.blockGridInfo.front(), ",")) : limits.columns;

    // Each negative id passes as empty, not just kNoShape. A field that is no number reads as 0,
    // so it passes only if 0 is a known shape.
    const auto namesKnownShapes = [&limits](const std::string& ids) {
        return std::ranges::all_of(ParseNumbers(ids),
                                   [&limits](int id) { return id < 0 || limits.shapeIds.contains(id); });
    };
    // Positions count from 0: with 8 rows, rowID 7 is the last to pass.
    const auto isOnGrid = [=](const PlacedBomb& bomb) {
        return bomb.rowID >= 0 && bomb.rowID < rows && bomb.columnID >= 0 && bomb.columnID < columns;
    };
    return std::max(rows, columns) <= kLargestGridSide &&
           std::max({game.score, game.movesCount, game.remainingTime}) <= kLargestCount &&
           std::min(game.score, game.movesCount) >= 0 &&
           std::ssize(engine::Split(game.shapeInfo, ",")) <= limits.slots &&
           namesKnownShapes(game.shapeInfo) && std::ranges::all_of(game.blockGridInfo, namesKnownShapes) &&
           std::ranges::all_of(game.placedBombInfo, isOnGrid);
}

}  // namespace BlockBuilder
