#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

// The sea in which the game is set. Nothing here takes part in play.
namespace BubbleShooter {

/// Gives `object` a picture of that size in the world.
engine::Ref<engine::SpriteRenderer> Dress(engine::Ref<engine::Object> object, const char* picture,
                                          engine::Vec2 size, int sortOrder);

/// What stays in view while the camera pans: rising air, the side walls, and the shade under the scores.
void AddWater(engine::Ref<engine::Object> camera);
void AddSeabed();
/// The hull from which the board's top row hangs. `centerX` is the middle of the field, seen from the board.
void AddCeiling(engine::Ref<engine::Object> board, float centerX);

}  // namespace BubbleShooter
