/*
 * Copies tables and games into records and rebuilds them from those records. Saving gives each
 * piece the record type that holds its extra fields. Loading destroys the old pieces, creates new
 * ones in the order of the records and raises an event at the end. Links to pawns are stored as
 * tiles, since the rebuilt pieces are different objects, and are looked up again on the new table.
 */
#include "chess/rules/serialization.h"

namespace ChessEngine {

using namespace Serialization;

namespace {

std::shared_ptr<const SerializedChessPiece> Serialize(const ChessPiece& piece) {
    switch (piece.GetChessPieceType()) {
        case ChessPieceType::Pawn: return std::make_shared<SerializedPawn>(static_cast<const Pawn&>(piece));
        case ChessPieceType::Rook: return std::make_shared<SerializedRook>(static_cast<const Rook&>(piece));
        // The other kinds are saved with the common fields alone.
        default: return std::make_shared<SerializedChessPiece>(piece);
    }
}

// Finds the linked pawn by its tile, so that pawn must already stand on the table.
void LinkEnPassanting(const ChessTable& table, ChessPiece& piece, const SerializedChessPiece& record) {
    if (record.PieceType != ChessPieceType::Pawn) return;
    const auto* pawn = dynamic_cast<const SerializedPawn*>(&record);
    if (!pawn || !pawn->IsEnPassanting) return;
    static_cast<Pawn&>(piece).enPassanting = table.PieceOn<Pawn>(pawn->EnPassantingTile);
}

}  // namespace

SerializedChessPiece::SerializedChessPiece(const ChessPiece& piece)
    : Color(piece.Color),
      IsCaptured(piece.IsCaptured),
      MoveCount(piece.MoveCount),
      PieceType(piece.GetChessPieceType()),
      TileIndex(piece.GetTileIndex()) {}

SerializedPawn::SerializedPawn(const Pawn& pawn) : SerializedChessPiece(pawn) {
    // A link to a pawn that no longer exists is saved as no link.
    if (const auto linked = pawn.enPassanting.lock()) {
        IsEnPassanting = true;
        EnPassantingTile = linked->GetTileIndex();
    }
}

SerializedChessTable::SerializedChessTable(const ChessTable& table) {
    SerializedPieces.reserve(table.Pieces().size());
    for (const PiecePtr& piece : table.Pieces()) SerializedPieces.push_back(Serialize(*piece));
}

SerializedChessInstance::SerializedChessInstance(const Instance& game)
    : Turn(game.turn),
      SerializedTable(game.Table),
      FullMoveCounter(game.FullMoveCounter),
      HalfMovesClock(game.HalfMovesClock),
      IsEnPassantEligible(game.EnPassantEligible != nullptr),
      IsEnPassantSet(game.m_EnPassantSet) {
    // Without an eligible pawn the tile keeps its default (0, 0), so readers must test the flag
    // first.
    if (IsEnPassantEligible) EnPassantEligibleTile = game.EnPassantEligible->GetTileIndex();
}

ChessTable::ChessTable(Instance* game, const SerializedChessTable& record) : ChessTable(game) {
    SetState(record);
}

ChessTable::ChessTable(Instance* game, const ChessTable& other) : ChessTable(game) {
    const SerializedChessTable record(other);
    // The links below are matched by index, so piece i must have come from record i.
    SetState(record);
    // A pawn may be linked to one that comes later in the list.
    for (int i = 0; i < PieceCount(); ++i)
        LinkEnPassanting(*this, *m_ChessPieces[i], *record.SerializedPieces[i]);
}

PiecePtr ChessTable::CreateSerializedPiece(const SerializedChessPiece& record) {
    PiecePtr piece = CreatePieceByType(record.PieceType, record.TileIndex, record.Color);
    if (!piece) return nullptr;
    piece->IsCaptured = record.IsCaptured;
    piece->MoveCount = record.MoveCount;
    LinkEnPassanting(*this, *piece, record);
    if (record.PieceType == ChessPieceType::Rook) {
        const auto* rook = dynamic_cast<const SerializedRook*>(&record);
        // A rook whose record is not a SerializedRook gets false.
        static_cast<Rook&>(*piece).IsKingSide = rook && rook->IsKingSide;
    }
    // Raised last, so that listeners see the piece with its count, flags and any link found so
    // far.
    CreatedSerializedChessPiece.Raise(piece, record);
    return piece;
}

void ChessTable::SetState(const SerializedChessTable& record) {
    DestroyChessPieces();
    for (const auto& piece : record.SerializedPieces) CreateSerializedPiece(*piece);
    LoadedSerializedTable.Raise(*this, record);
}

Instance::Instance(const SerializedChessInstance& record) {
    SetState(record);
}

void Instance::SetState(const SerializedChessInstance& record) {
    FullMoveCounter = record.FullMoveCounter;
    HalfMovesClock = record.HalfMovesClock;
    turn = record.Turn;
    m_EnPassantSet = record.IsEnPassantSet;
    Table.SetState(record.SerializedTable);
    // The look-up has to follow the loading of the table, because the mark must point to one of
    // the new pawns.
    EnPassantEligible =
        record.IsEnPassantEligible ? Table.PieceOn<Pawn>(record.EnPassantEligibleTile) : nullptr;
    LoadedSerializedInstance.Raise(record);
}

}  // namespace ChessEngine
