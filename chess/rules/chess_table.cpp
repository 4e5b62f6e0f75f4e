/*
 * Owns the pieces of a board and reports their creation, removal and moves. The list, in order of
 * creation, is authoritative, and each square caches a raw pointer to the first listed piece that
 * stands on it. Add and RefreshOccupant keep the two in step, and creation and removal update both
 * before raising their event, so listeners find them in agreement. Move events go to the table's
 * listeners first and then to the game's.
 */
#include "chess/rules/chess_table.h"

#include <algorithm>

#include "chess/rules/instance.h"

namespace ChessEngine {

using enum ChessColor;

ChessTable::ChessTable(Instance* game) : ChessInstance(game) {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            Tiles[x][y].TileIndex = {x, y};
            // The squares point back at this table, so it has to stay at its address.
            Tiles[x][y].Table = this;
            // a1 is 0 + 0 and black, h1 is 7 + 0 and white.
            Tiles[x][y].Color = (x + y) % 2 == 0 ? Black : White;
        }
    }
}

ChessTableTile* ChessTable::GetTileByID(std::string_view id) {
    // "e2" gives 4 and 1. Other characters give indices off the board and so null: "E2" has file
    // -28.
    return id.size() == 2 ? GetTile(id[0] - 'a', id[1] - '1') : nullptr;
}

bool ChessTable::HasUnmovedRook(TileIndex index, ChessColor color) const {
    const ChessPiece* piece = OccupantOf(index);
    return piece && piece->GetChessPieceType() == ChessPieceType::Rook && piece->Color == color &&
           piece->MoveCount == 0;
}

std::shared_ptr<King> ChessTable::GetKing(ChessColor color) const {
    // If a colour has several kings, the one created first is returned.
    for (const PiecePtr& piece : m_ChessPieces) {
        if (piece->Color == color && piece->GetChessPieceType() == ChessPieceType::King) {
            return std::static_pointer_cast<King>(piece);
        }
    }
    return nullptr;
}

RookReferences ChessTable::GetRookReferences() const {
    RookReferences rooks;
    for (const PiecePtr& piece : m_ChessPieces) {
        const auto rook = std::dynamic_pointer_cast<Rook>(piece);
        if (!rook) continue;
        // A later rook of the same colour and side replaces an earlier one, until all four places
        // are filled and the search stops.
        auto& kingSide = rook->Color == White ? rooks.whiteKingSideRook : rooks.blackKingSideRook;
        auto& queenSide = rook->Color == White ? rooks.whiteQueenSideRook : rooks.blackQueenSideRook;
        (rook->IsKingSide ? kingSide : queenSide) = rook;
        if (rooks.whiteKingSideRook && rooks.whiteQueenSideRook && rooks.blackKingSideRook &&
            rooks.blackQueenSideRook) {
            break;
        }
    }
    return rooks;
}

template <class Kind>
std::shared_ptr<Kind> ChessTable::Add(std::shared_ptr<Kind> piece) {
    m_ChessPieces.push_back(piece);
    ChessTableTile* tile = GetTile(piece->GetTileIndex());
    // A newcomer does not displace the piece already there, since the earliest in the list is the
    // occupant. A piece off the board is listed but stands on no square.
    if (tile && !tile->occupant_) tile->occupant_ = piece.get();
    ChessPieceCreated.Raise(piece, piece->GetTileIndex());
    return piece;
}

std::shared_ptr<Pawn> ChessTable::CreatePawn(TileIndex index, ChessColor color) {
    return Add(std::make_shared<Pawn>(*this, color, index));
}

std::shared_ptr<Rook> ChessTable::CreateRook(TileIndex index, ChessColor color, bool isKingSide) {
    auto rook = std::make_shared<Rook>(*this, color, index);
    rook->IsKingSide = isKingSide;
    return Add(std::move(rook));
}

std::shared_ptr<Knight> ChessTable::CreateKnight(TileIndex index, ChessColor color) {
    return Add(std::make_shared<Knight>(*this, color, index));
}

std::shared_ptr<Bishop> ChessTable::CreateBishop(TileIndex index, ChessColor color) {
    return Add(std::make_shared<Bishop>(*this, color, index));
}

std::shared_ptr<Queen> ChessTable::CreateQueen(TileIndex index, ChessColor color) {
    return Add(std::make_shared<Queen>(*this, color, index));
}

std::shared_ptr<King> ChessTable::CreateKing(TileIndex index, ChessColor color) {
    return Add(std::make_shared<King>(*this, color, index));
}

PiecePtr ChessTable::CreatePieceByType(ChessPieceType type, TileIndex index, ChessColor color) {
    switch (type) {
        case ChessPieceType::Pawn: return CreatePawn(index, color);
        // The type says nothing of the side, so such a rook counts as queen-side. ResetChessPieces
        // calls CreateRook itself to set the right one.
        case ChessPieceType::Rook: return CreateRook(index, color, false);
        case ChessPieceType::Knight: return CreateKnight(index, color);
        case ChessPieceType::Bishop: return CreateBishop(index, color);
        case ChessPieceType::Queen: return CreateQueen(index, color);
        case ChessPieceType::King: return CreateKing(index, color);
        default: return nullptr;
    }
}

void ChessTable::ReplaceWithQueen(const PiecePtr& pawn) {
    // The queen comes before the pawn goes, so the square is not left empty in between. Being the
    // latest in the list, she becomes the occupant only once the pawn, and a victim it has just
    // captured there, are gone.
    CreateQueen(pawn->GetTileIndex(), pawn->Color);
    DestroyPiece(pawn);
}

void ChessTable::DestroyPiece(const PiecePtr& piece) {
    const auto found = std::ranges::find(m_ChessPieces, piece);
    // A piece that is no longer listed is ignored, so a second removal has no effect.
    if (found != m_ChessPieces.end()) DestroyPieceByIndex(static_cast<int>(found - m_ChessPieces.begin()));
}

void ChessTable::DestroyPieceByIndex(int index) {
    // Holding the pointer here keeps the piece alive for the listeners. The entry it leaves behind
    // is null, and RefreshOccupant's search reads through the entries, so the erase has to come
    // first. An index out of range throws.
    const PiecePtr piece = std::move(m_ChessPieces.at(index));
    m_ChessPieces.erase(m_ChessPieces.begin() + index);
    RefreshOccupant(piece->GetTileIndex());
    ChessPieceDestroyed.Raise(piece);
}

// Works from the back, so no entries shift, and reads the count anew each round, because a
// listener may change the list.
void ChessTable::DestroyChessPieces() {
    while (!m_ChessPieces.empty()) DestroyPieceByIndex(PieceCount() - 1);
}

void ChessTable::ResetChessPieces() {
    DestroyChessPieces();
    for (int x = 0; x < kBoardSize; ++x) CreatePawn({x, Pawn::SPAWN_ROW_INDEX_WHITE}, White);
    for (int x = 0; x < kBoardSize; ++x) CreatePawn({x, Pawn::SPAWN_ROW_INDEX_BLACK}, Black);
    for (const ChessColor color : {White, Black}) {
        for (const bool kingSide : {false, true}) CreateRook(Rook::Corner(color, kingSide), color, kingSide);
    }
    const auto createOnBackRanks = [this](ChessPieceType type, std::initializer_list<int> files) {
        for (const int x : files) CreatePieceByType(type, {x, 0}, White);
        for (const int x : files) CreatePieceByType(type, {x, kBoardSize - 1}, Black);
    };
    createOnBackRanks(ChessPieceType::Knight, {1, 6});
    createOnBackRanks(ChessPieceType::Bishop, {2, 5});
    createOnBackRanks(ChessPieceType::Queen, {3});
    createOnBackRanks(ChessPieceType::King, {4});
    // Each piece has already raised its own event; this one tells that the position is complete.
    ChessPiecesReset.Raise();
}

void ChessTable::RefreshOccupant(TileIndex index) {
    ChessTableTile* tile = GetTile(index);
    if (!tile) return;
    // Several pieces can share the index for a moment. In a capture, the older of the two is the
    // occupant until the victim's removal refreshes the square again.
    const auto first = std::ranges::find(m_ChessPieces, index, &ChessPiece::GetTileIndex);
    tile->occupant_ = first == m_ChessPieces.end() ? nullptr : first->get();
}

// A listener may destroy the game, so each of these three asks the piece whether it is still there.

void ChessTable::Internal_OnPreChessPieceMoved(const MoveInfo& move) {
    PreChessPieceMoved.Raise(move);
    if (Instance* game = move.piece->GetInstance()) game->PreChessPieceMoved.Raise(move);
}

void ChessTable::Internal_OnChessPieceMoved(const MoveInfo& move) {
    ChessPieceMoved.Raise(move);
    if (Instance* game = move.piece->GetInstance()) game->ChessPieceMoved.Raise(move);
    // Set last, so that the listeners above can still read the previous move.
    if (Instance* game = move.piece->GetInstance()) game->LastMove = move;
}

void ChessTable::Internal_OnCastle(const PiecePtr& king, const PiecePtr& rook, TileIndex before,
                                   TileIndex after) {
    Castled.Raise(king, rook, before, after);
    if (Instance* game = king->GetInstance()) game->Castled.Raise(king, rook, before, after);
}

}  // namespace ChessEngine
