/*
 * Runs a computer player's request cycle against one game and builds the move lists that players
 * choose from. SetInstance ties the game's events to the virtual hooks. RequestBestMove opens a
 * request; Update then lets the subclass answer early, or demands the move once the time is up,
 * and the answer leaves through SubmitBestMove. m_IsBestMovePending is cleared before the hooks
 * and events that follow a closed request, since those may open a new one or destroy the player.
 */
#include "chess/ai/chess_ai.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/random.h"

namespace ChessEngine::AI {

namespace {

// Overwrites only the two end tiles of its copy, so what the caller built the move with is kept.
MoveData Between(MoveData move, const ChessPiece& piece, const ChessTableTile& target) {
    move.fromTileIndex = piece.GetTileIndex();
    move.toTileIndex = target.TileIndex;
    return move;
}

}  // namespace

void ChessAI::SetInstance(Instance* game) {
    // A request survives being given the same game again. For another game it is cancelled before
    // Detach, while OnRequestCancelled can still reach the old one.
    if (m_ChessInstance && m_ChessInstance != game) CancelRequest();
    Detach();
    m_ChessInstance = game;
    if (game) Attach();
}

void ChessAI::Attach() {
    Instance& game = *m_ChessInstance;
    game.ChessPieceMoved.Listen(*this, &ChessAI::OnChessPieceMoved);
    game.PreChessPieceMoved.Listen(*this, &ChessAI::OnPreChessPieceMoved);
    game.TurnEnded.Listen(*this, &ChessAI::OnTurnEnded);
    game.TurnStarted.Listen(*this, [this](ChessColor turn) {
        // An earlier listener may have answered this turn at once, and ours may have begun since.
        if (turn != Team && m_ChessInstance->turn != Team) CancelRequest();
        OnTurnStarted(turn);
    });
    game.GameOver.Listen(*this, [this](ChessColor turn, GameOverReason reason) {
        CancelRequest();
        OnGameOver(turn, reason);
    });
    game.PreGameReset.Listen(*this, [this] {
        CancelRequest();
        OnPreGameReset();
    });
    game.PostGameReset.Listen(*this, &ChessAI::OnPostGameReset);
    // Detach comes last because it clears m_ChessInstance, which an override of
    // OnInstancePreDestructed may still want to read.
    game.PreDestructed.Listen(*this, [this] {
        CancelRequest();
        OnInstancePreDestructed();
        Detach();
    });
    SubscribedToChessInstance.Raise(&game);
}

void ChessAI::Detach() {
    // The pointer is cleared first, so a second call does nothing: the destructor won't touch a
    // game that has already announced its end. Listeners to UnsubscribedFromChessInstance find
    // ChessInstance() null and get the old game as the argument.
    Instance* game = std::exchange(m_ChessInstance, nullptr);
    if (!game) return;
    // Has to name the same eight events as Attach, or the player would go on hearing a game it has
    // left.
    const std::initializer_list<engine::EventBase*> events{
        &game->ChessPieceMoved, &game->PreChessPieceMoved, &game->TurnEnded,     &game->TurnStarted,
        &game->GameOver,        &game->PreGameReset,       &game->PostGameReset, &game->PreDestructed};
    for (engine::EventBase* event : events) event->Remove(*this);
    UnsubscribedFromChessInstance.Raise(game);
}

// The hook runs even when nothing is pending. A demanded request is already closed, yet a subclass
// such as ExpertChessAI may still be waiting for its answer and must be told to drop it.
void ChessAI::CancelRequest() {
    m_IsBestMovePending = false;
    OnRequestCancelled();
}

void ChessAI::RequestBestMove(int maxDepth, float maxSeconds) {
    m_IsBestMovePending = true;
    m_RequestTime = m_TimeManager.ElapsedTime();
    m_SearchDepth = maxDepth;
    m_SearchSeconds = maxSeconds;
    BestMoveRequested.Raise(maxDepth, maxSeconds);
    OnBestMoveRequested(maxDepth, maxSeconds);
}

void ChessAI::DelayBestMove(float seconds) {
    m_DelayBestMoveToTime = m_TimeManager.ElapsedTime() + seconds;
}

void ChessAI::Update() {
    // Either hook may submit a move, and a listener may then destroy the player, so the reference
    // is tested before each further use of a member.
    const engine::Ref<ChessAI> alive = this;
    OnUpdate();
    if (alive && m_IsBestMovePending && !IsBestMoveDelayed()) OnBestMoveRequestUpdate();
    if (alive) CheckIfMoveTimeExpired();
}

bool ChessAI::CheckIfMoveTimeExpired() {
    // The limit itself is still in time: asked at 10 s with 2 s allowed, the move is demanded at
    // the first check after 12 s.
    if (!m_IsBestMovePending || m_TimeManager.ElapsedTime() - m_RequestTime <= m_SearchSeconds) return false;
    DemandBestMove();
    return true;
}

void ChessAI::DemandBestMove() {
    // The exchange makes the demand happen once per request; further calls do nothing until
    // RequestBestMove opens another.
    if (std::exchange(m_IsBestMovePending, false)) OnBestMoveDemanded();
}

void ChessAI::SubmitBestMove(TileIndex from, TileIndex to) {
    // Cleared before the event is raised: a listener may play the move at once and bring on the
    // next request, whose state would be wiped if this came later.
    m_IsBestMovePending = false;
    m_DelayBestMoveToTime.reset();
    const engine::Ref<ChessAI> alive = this;
    BestMoveSubmitted.Raise(from, to);
    if (alive) OnBestMoveSubmitted(from, to);
}

void ChessAI::SubmitRandomMove(const Instance& game) {
    const std::vector<PiecePtr> pieces = GetPieces(Team, game);
    // With 3 captures and 20 quiet moves the pick is among the 3. With neither, nothing is raised
    // and an open request stays open.
    std::vector<MoveData> candidates = GetValidAttackEntries(pieces);
    if (candidates.empty()) candidates = GetValidMoveEntries(pieces);
    if (!candidates.empty()) SubmitBestMove(engine::Random().Pick(candidates));
}

Instance& ChessAI::RequireGame(std::string_view playerName) const {
    if (!m_ChessInstance) throw std::logic_error(fmt::format("No valid state for {} Chess AI", playerName));
    return *m_ChessInstance;
}

std::vector<PiecePtr> ChessAI::GetPieces(ChessColor team, const Instance& game) {
    std::vector<PiecePtr> pieces;
    for (const PiecePtr& piece : game.Table.Pieces()) {
        if (piece->Color == team) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<MoveData> ChessAI::GetValidAttackEntries(const std::vector<PiecePtr>& pieces) {
    std::vector<MoveData> entries;
    for (const PiecePtr& piece : pieces) {
        for (const AttackInfo& attack : piece->GetValidAttacks()) {
            // The tile of the piece taken and the tile landed on are kept apart because they
            // differ in en passant.
            entries.push_back(Between(MoveData(attack.attackTile->TileIndex), *piece, *attack.moveToTile));
        }
    }
    return entries;
}

std::vector<MoveData> ChessAI::GetValidMoveEntries(const std::vector<PiecePtr>& pieces) {
    std::vector<MoveData> entries;
    for (const PiecePtr& piece : pieces) {
        for (const ChessTableTile* target : piece->GetValidMoves())
            entries.push_back(Between({}, *piece, *target));
    }
    return entries;
}

std::vector<MoveData> ChessAI::GetValidMoves(ChessColor team, const Instance& game) {
    const std::vector<PiecePtr> pieces = GetPieces(team, game);
    std::vector<MoveData> moves = GetValidMoveEntries(pieces);
    std::ranges::copy(GetValidAttackEntries(pieces), std::back_inserter(moves));
    return moves;
}

// In an en passant capture from e5 that takes the pawn on d5 and lands on d6, d5 is threatened and
// d6 is attackable, not the reverse. Quiet moves never count, whatever their capture tile holds.
bool ChessAI::IsTileThreatened(const std::vector<MoveData>& moves, TileIndex tile) {
    return std::ranges::any_of(
        moves, [tile](const MoveData& move) { return move.isCapture && move.captureTileIndex == tile; });
}

bool ChessAI::IsTileAttackable(const std::vector<MoveData>& moves, TileIndex tile) {
    return std::ranges::any_of(
        moves, [tile](const MoveData& move) { return move.isCapture && move.toTileIndex == tile; });
}

}  // namespace ChessEngine::AI
