/*
 * Turns the JSON texts in the server's replies into leaderboards, result lists and player lists.
 * Each parser checks the type of the root and returns nothing if it is wrong, which lets the
 * caller drop the reply. Single entries of the wrong shape are skipped, and the rest are kept.
 */
#include "sdk/server/arn_game_result.h"

#include "sdk/data/json_view.h"

namespace KUVSDK {
namespace {

// Used for the profile inside a result and for the entries of a player list, so a change of keys
// here affects both.
Profiledata ReadProfile(const JsonView& json) {
    return {.loginTime = static_cast<float>(json["loginTime"].Long()),
            .playerId = json["playerId"].Text(),
            .playerName = json["playerName"].Text(),
            .profilePicUrl = json["profilePicUrl"].Text(),
            .mobileNo = json["mobileNo"].Text(),
            .appVersion = json["appVersion"].Int(),
            .gameVersion = json["gameVersion"].Int()};
}

Gamedata ReadGame(const JsonView& json) {
    return {.sessionId = json["sessionId"].Text(),
            .rank = json["rank"].Int(),
            .score = json["score"].Int(),
            .elapsedTime = json["elapsedTime"].Int(),
            .gameStartTime = json["gameStartTime"].Long(),
            .gameEndTime = json["gameEndTime"].Long(),
            .isFinished = json["isFinished"].Flag(),
            .gameEndReason = json["gameEndReason"].Text()};
}

std::vector<ARNGameResult> ReadResults(const JsonView& list) {
    std::vector<ARNGameResult> results;
    for (const JsonView& json : list.Items()) {
        // An entry needs both objects. Of three entries, one without gameData leaves two results,
        // so positions need not match those in the JSON.
        if (!json["profileData"].IsObject() || !json["gameData"].IsObject()) continue;
        results.push_back({.playerId = json["playerId"].Text(),
                           .loginTime = json["loginTime"].Long(),
                           .isDebugMode = json["isDebugMode"].Flag(),
                           .profileData = ReadProfile(json["profileData"]),
                           .playerState = json["playerState"].Text(),
                           .gameData = ReadGame(json["gameData"]),
                           .isWinner = json["isWinner"].Flag(),
                           .isTie = json["isTie"].Flag()});
    }
    return results;
}

}  // namespace

// Joins the lists in the leaderboard's order and drops their names.
std::vector<ARNGameResult> EntriesOf(const Leaderboard& leaderboard) {
    std::vector<ARNGameResult> entries;
    for (const auto& [name, list] : leaderboard) entries.insert(entries.end(), list.begin(), list.end());
    return entries;
}

// An empty object gives an empty leaderboard, not nullopt, so HandleLeaderboard still raises its
// event for it.
std::optional<Leaderboard> ParseLeaderboard(std::string_view text) {
    const JsonView json = JsonView::Parse(text);
    if (!json.IsObject()) return std::nullopt;
    Leaderboard leaderboard;
    for (const std::string& name : json.Keys()) leaderboard.emplace_back(name, ReadResults(json[name]));
    return leaderboard;
}

// Reads the same entries as a leaderboard's lists, but from a bare array without names.
std::optional<std::vector<ARNGameResult>> ParseGameResults(std::string_view text) {
    const JsonView json = JsonView::Parse(text);
    if (!json.IsArray()) return std::nullopt;
    return ReadResults(json);
}

std::optional<std::vector<Profiledata>> ParsePlayerList(std::string_view text) {
    const JsonView json = JsonView::Parse(text);
    if (!json.IsArray()) return std::nullopt;
    std::vector<Profiledata> players;
    for (const JsonView& item : json.Items()) {
        // Items that are not objects are left out. An empty array is a valid list of no players.
        if (item.IsObject()) players.push_back(ReadProfile(item));
    }
    return players;
}

}  // namespace KUVSDK
