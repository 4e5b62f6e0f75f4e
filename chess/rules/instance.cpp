/*
 * Runs one game's turn cycle. EndTurn first asks IsGameOver about the side that moves next; a
 * finished game raises GameOver and keeps `turn`, otherwise the turn passes, the counters advance,
 * and TurnEnded and TurnStarted follow. The constructors and the destructor announce the game
 * through the shared static events.
 */
#include "chess/rules/instance.h"

#include <algorithm>
#include <utility>

namespace ChessEngine {

namespace {

constexpr int kFewestPiecesToPlayOn = 3;

/// A counter read from a FEN may already stand at the limit.
void Increment(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace

Instance::Instance() {
    Initialized.Raise(*this);
}

// A bad FEN throws before Initialized is raised, and no destructor runs then, so neither shared
// event reports the game.
Instance::Instance(std::string_view fen) {
    SetStateToFEN(fen);
    Initialized.Raise(*this);
}

Instance::Instance(const Instance& other)
    : turn(other.turn),
      Table(this, other.Table),
      FullMoveCounter(other.FullMoveCounter),
      HalfMovesClock(other.HalfMovesClock),
      LastMove(other.LastMove),
      m_EnPassantSet(other.m_EnPassantSet) {
    // The pawn must be the copy's own, so it is found again by its square. LastMove still shares
    // the original's pieces.
    if (other.EnPassantEligible)
        EnPassantEligible = Table.PieceOn<Pawn>(other.EnPassantEligible->GetTileIndex());
    Initialized.Raise(*this);
}

Instance::~Instance() {
    PreDestructed.Raise();
    Deinitialized.Raise(*this);
}

void Instance::ResetGame() {
    PreGameReset.Raise();
    Table.ResetChessPieces();
    EnPassantEligible = nullptr;
    turn = ChessColor::White;
    m_EnPassantSet = false;
    FullMoveCounter = 1;
    HalfMovesClock = 0;
    PostGameReset.Raise();
}

void Instance::EndTurn(MoveInfo move) {
    const GameOverReason reason = IsGameOver(move);
    if (reason != GameOverReason::NotOver) return OnGameOver(turn, reason);

    // The mover has had the one chance to take the other side's pawn.
    if (EnPassantEligible && EnPassantEligible->Color != turn) EnPassantEligible = nullptr;
    m_EnPassantSet = EnPassantEligible != nullptr;

    // A TurnEnded listener may destroy this game, so the link is held locally and tested before a
    // member is touched again.
    const TableLink alive = Table.Link();
    // `turn` has already changed when the listeners run; they get the old side as an argument.
    OnTurnEnded(std::exchange(turn, Opposite(turn)), move);
    if (*alive) OnTurnStarted(turn);
}

void Instance::OnTurnEnded(ChessColor lastTurn, const MoveInfo& move) {
    if (lastTurn == ChessColor::Black) Increment(FullMoveCounter);
    if (move.capturedPiece || (move.piece && move.piece->GetChessPieceType() == ChessPieceType::Pawn)) {
        HalfMovesClock = 0;
    } else {
        Increment(HalfMovesClock);
    }
    TurnEnded.Raise(lastTurn, move);
}

void Instance::QueenPawn(const std::shared_ptr<Pawn>& pawn, TileIndex oldTileIndex, bool wasTileEmpty) {
    bool handled = false;
    QueeningPawnCallback.Raise(pawn, oldTileIndex, wasTileEmpty, handled);
    // A listener may have taken the pawn off the table without setting the flag.
    if (!handled && pawn->GetTable()) Table.ReplaceWithQueen(pawn);
}

GameOverReason Instance::IsGameOver(const MoveInfo& /*move*/) {
    if (Table.PieceCount() < kFewestPiecesToPlayOn) return GameOverReason::Draw;

    const ChessColor next = Opposite(turn);
    const bool canMove = std::ranges::any_of(Table.Pieces(), [next](const PiecePtr& piece) {
        return piece->Color == next && !(piece->GetValidMoves().empty() && piece->GetValidAttacks().empty());
    });
    // Without a king IsInCheck is false, so having no move is then a draw.
    if (!canMove) return IsInCheck(next) ? GameOverReason::Won : GameOverReason::Draw;

    bool ended = false;
    IsGameOverCallback.Raise(ended);
    return ended ? GameOverReason::Unknown : GameOverReason::NotOver;
}

bool Instance::IsInCheck(ChessColor color) const {
    const auto king = Table.GetKing(color);
    return king && king->IsInCheck();
}

}  // namespace ChessEngine
