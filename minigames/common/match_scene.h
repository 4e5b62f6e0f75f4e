#pragma once

#include <string>

#include "minigames/common/match.h"
#include "sdk/scene/game_presentation.h"

namespace minigames {

/// The sort order of the canvas with the players' strip. A game's own canvases go below it, and its
/// dialogs between it and the SDK's pages.
inline constexpr int kHudSortOrder = 50;

/// Adds all that a mini-game's scene has in common with the others: the SDK with its pages, the players'
/// strip, and the match, which plays the clip `music`.
engine::Ref<Match> AddTournament(const KUVSDK::GamePresentation& game, const std::string& music);
/// The same without the SDK, for a developer scene whose match starts by itself.
engine::Ref<Match> AddMatch(const std::string& music);

}  // namespace minigames
