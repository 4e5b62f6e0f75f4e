#pragma once

#include "engine/core/object.h"

/// The gallery's tabs. Each adds one child to the rows of a list that scrolls, 1080 wide.
namespace movra::gallery {

/// Its dialog goes under `canvas`.
void BuildButtons(engine::Ref<engine::Object> tab, engine::Ref<engine::Object> canvas);
void BuildForms(engine::Ref<engine::Object> tab);
void BuildScores(engine::Ref<engine::Object> tab);

// These fill a root of the world instead, camera included.
void BuildPile3D(engine::Ref<engine::Object> world);
void BuildPile2D(engine::Ref<engine::Object> world);

}  // namespace movra::gallery
