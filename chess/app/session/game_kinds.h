#pragma once

#include <cstdint>

namespace ReDuzur {

/// Blitz has one clock a side for the whole game, and Normal a limit for each turn.
enum class GameMode { None, Blitz, Normal };
enum class GameDifficulty : std::uint16_t { None, Easy, Medium, Hard };
enum class GameType { None, PlayOnline, PlayWithFriends, VsComputer };
enum class ChessManagerType { SinglePlayer, Multiplayer, None };
enum class CameraViewMode { ThreeD, CornerView, SideView };

/// One row of the bet table.
struct ChessGameMatchData {
    /// The backend's number for the row.
    int betIndex = 0;
    int betAmount = 0;
    int winningAmount = 0;
};

}  // namespace ReDuzur
