#pragma once

namespace ChessEngine::Game {

/// How a computer player of one difficulty thinks.
struct AIConfig {
    /// Whether it takes all of its time. The medium and hard players move at random without.
    bool aiThink = true;
    /// Seconds.
    int aiThinkTime = 1;
    int aiDepthThink = 3;
};

}  // namespace ChessEngine::Game
