#pragma once

#include "chess/app/session/game_kinds.h"
#include "chess/game/managers/ai_config.h"
#include "chess/game/names.h"

namespace ReDuzur {

/// The hub through which screens, managers and views tell each other things without knowing each other.
class ReDuzurEvents {
public:
    using AIConfig = ChessEngine::Game::AIConfig;

    /// Only for games against the computer; an online game starts by its handshake.
    static inline Event<> OnGameStart;
    /// A game has been left.
    static inline Event<> OnGameReset;
    /// With the class name of the computer player.
    static inline Event<const std::string&, const AIConfig&> OnSetAiType;
    /// With whether the view is top-down.
    static inline Event<bool> OnChangedCameraMode;
    static inline Event<CameraViewMode> OnChangedCameraSideViewMode;
    static inline Event<> UpdatePieceRotation;
    static inline Event<ChessPieceType, ChessColor> OnCapturedPieceEvent;
    /// Each second of the local player's online clock.
    static inline Event<ChessColor, float> OnRemotePlayerTimerResetEvent;
    static inline Event<ChessColor, GameOverReason> OnGameEndEvent;
    static inline Event<const std::string&> OnRoomCodeGeneratedEvent;
    static inline Event<> OnPlayerEnteredRoom;
    static inline Event<ChessPieceType, TileIndex, TileIndex> CreatingChessPiece;

    static void RaiseOnGameStart() { OnGameStart.Raise(); }
    static void RaiseOnGameReset() { OnGameReset.Raise(); }
    static void RaiseOnSetAiType(const std::string& className, const AIConfig& config) {
        OnSetAiType.Raise(className, config);
    }
    static void RaiseOnChangedCameraMode(bool isTopDown) { OnChangedCameraMode.Raise(isTopDown); }
    static void RaiseOnChangedCameraSideViewMode(CameraViewMode mode) {
        OnChangedCameraSideViewMode.Raise(mode);
    }
    static void RaiseOnCapturedPieceEvent(ChessPieceType type, ChessColor color) {
        OnCapturedPieceEvent.Raise(type, color);
    }
    static void RaiseRemotePlayerTimerResetEvent(ChessColor color, float seconds) {
        OnRemotePlayerTimerResetEvent.Raise(color, seconds);
    }
    static void RaiseGameEndEvent(ChessColor color, GameOverReason reason) {
        OnGameEndEvent.Raise(color, reason);
    }
    static void RaiseOnRoomCodeGenerated(const std::string& code) { OnRoomCodeGeneratedEvent.Raise(code); }
};

}  // namespace ReDuzur
