#pragma once

#include <vector>

#include "engine/core/template.h"
#include "minigames/block/board/shape_block_list.h"

namespace BlockBuilder {

/// A tournament shows the players, the scores and the result itself, and has only one game to a match.
enum class Venue { Tournament, FreePlay };

// Among the game's own canvases; the board is at 0.
inline constexpr int kEffectsSortOrder = 1;
inline constexpr int kDialogSortOrder = 2;

/// The side of a square, and the gap to the next, on the grid and in a dragged shape.
inline constexpr int kCellPixels = 92;
inline constexpr int kCellGapPixels = 5;

// shapes_scene.cpp
ShapeBlockList BasicShapes();
/// The basic ones under the same ids, and more.
ShapeBlockList AdvancedShapes();
/// One for each colour of square.
std::vector<engine::Template> ClearingEffects();

// play_scene.cpp
engine::Template PlayWindow(Venue venue, int timedSeconds);

// menu_scene.cpp
engine::Template MainWindow();

// dialogs_scene.cpp
std::vector<engine::Template> Dialogs(Venue venue);

}  // namespace BlockBuilder
