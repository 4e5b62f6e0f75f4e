/*
 * A plain record of one colour's looks, which `Pawn::Init` takes; its colour type is Red unless
 * set.
 */
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "ludo/gameplay/rules/player_colors.h"

namespace qo::ludo::gameplay {

/// How one colour looks.
struct PawnData {
    std::string colorName;
    PlayerColors colorType = PlayerColors::Red;
    engine::Color color;
    engine::Sprite pawnSprite;
};

}  // namespace qo::ludo::gameplay
