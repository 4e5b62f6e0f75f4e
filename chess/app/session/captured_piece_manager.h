/*
 * Records captured pieces by listening to the game's events, so the code that raises a capture
 * need not know who keeps the record. Each capture is added to the list of its colour, and a
 * game's start clears both lists. ReviewBoard reads the data from here to draw its trays.
 */
#pragma once

#include "chess/app/session/reduzur_events.h"
#include "engine/render/sprite.h"
#include "framework/singleton/auto_singleton_manager.h"

namespace ReDuzur {

struct PieceVisualRef {
    ChessPieceType type;
    engine::Sprite chessPieceImage;
};

/// The pieces that have been taken, in that order, and the pictures to show them by.
struct CapturedPiecesData {
    std::vector<PieceVisualRef> whitePieceRefs;
    std::vector<PieceVisualRef> blackPiecesRefs;
    std::vector<ChessPieceType> whiteCapturedPieces;
    std::vector<ChessPieceType> blackCapturedPieces;

    // Returns the list itself, so the caller can add to it. Any colour but Black gets White's
    // list.
    std::vector<ChessPieceType>& GetCapturedPieces(ChessColor color) {
        return color == ChessColor::Black ? blackCapturedPieces : whiteCapturedPieces;
    }
};

/// Notes each capture of the present game.
class CapturedPieceManager : public VTools::Singleton::AutoSingletonManager<CapturedPieceManager> {
public:
    CapturedPiecesData data;

    // Empties the lists but keeps the pictures, which serve for every game.
    void ResetCapturedPieces() {
        data.whiteCapturedPieces.clear();
        data.blackCapturedPieces.clear();
    }

private:
    void OnEnable() override {
        ReDuzurEvents::OnGameStart.Listen(*this, &CapturedPieceManager::ResetCapturedPieces);
        ReDuzurEvents::OnCapturedPieceEvent.Listen(*this, [this](ChessPieceType type, ChessColor color) {
            data.GetCapturedPieces(color).push_back(type);
        });
    }

    // Undoes both of OnEnable's listeners, so that enabling again does not record each capture
    // twice.
    void OnDisable() override {
        ReDuzurEvents::OnGameStart.Remove(*this);
        ReDuzurEvents::OnCapturedPieceEvent.Remove(*this);
    }
};

}  // namespace ReDuzur
