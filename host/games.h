#pragma once

#include <span>
#include <string>
#include <string_view>

namespace host {

/// What the platform knows about one game.
struct Game {
    /// On the command line.
    std::string_view name;
    /// At the contest console.
    int id = 0;
    /// Both its GameName and its SceneName.
    std::string_view title;
    bool landscape = false;
};

std::span<const Game> AllGames();
/// Throws StartError for an unknown name.
const Game& GameNamed(std::string_view name);
/// Separated by spaces.
std::string GameNames();

}  // namespace host
