/*
 * Holds the fixed table of games and looks them up by exact, case-sensitive name. The span and
 * references handed out point into that table, so they stay valid throughout the run.
 */
#include "host/games.h"

#include <fmt/core.h>

#include "host/errors.h"

namespace host {
namespace {

// The numbers feed the contest ids in CompleteConfiguration: "fruit" has 10 and so plays contest
// 1010.
constexpr Game kGames[] = {
    {"ludo", 1, "Ludo"},
    {"chess", 2, "Chess"},
    {"bowling", 3, "Bowling"},
    {"soccer", 4, "SoccerStrike"},
    {"bubble", 5, "BubbleShooter"},
    {"block", 6, "BlockBuilder"},
    {"knife", 7, "KunaiThrow"},
    {"space", 8, "SpaceShooter"},
    {"colorsroad", 9, "ColorsRoad"},
    {"fruit", 10, "FruitChopper", /*landscape=*/true},
    {"helix", 11, "HelixJump"},
    {"match3d", 12, "Match3D"},
};

}  // namespace

std::span<const Game> AllGames() {
    return kGames;
}

const Game& GameNamed(std::string_view name) {
    for (const Game& game : kGames) {
        if (game.name == name) return game;
    }
    throw StartError(fmt::format("There is no game '{}'; choose one of {}", name, GameNames()));
}

std::string GameNames() {
    std::string names;
    for (const Game& game : kGames) {
        if (!names.empty()) names += ' ';
        names += game.name;
    }
    return names;
}

}  // namespace host
