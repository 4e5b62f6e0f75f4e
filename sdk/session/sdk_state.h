#pragma once

namespace KUVSDK {

/// Where a tournament session stands.
enum class SDKState { Initializing, Login, Tutorial, Matchmaking, Game, GameOver };

/// What the session noted when the app lost focus.
struct PauseState {
    SDKState state = SDKState::Initializing;
    /// Monotonic, so that setting the phone's clock back does not win time.
    double pauseTime = 0;
    bool IsPaused = false;
};

}  // namespace KUVSDK
