#pragma once

#include "chess/rules/chess_types.h"
#include "chess/rules/tile_index.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

/// The words of the engine and of the rules that the game layer and the app use throughout.
namespace chess::names {

using ChessEngine::ChessColor;
using ChessEngine::ChessPieceType;
using ChessEngine::GameOverReason;
using ChessEngine::TileIndex;
using engine::Component;
using engine::Event;
using engine::Job;
using engine::Object;
using engine::Ref;
using engine::Refs;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;
namespace Log = engine::Log;

}  // namespace chess::names

namespace ChessEngine::Game {
using namespace chess::names;
}

namespace ReDuzur {
using namespace chess::names;
}
