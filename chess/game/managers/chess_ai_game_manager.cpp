/*
 * Lets computer players take one or both colours in the game that the base manager runs. When a
 * turn starts, the side's player is asked for a move; its answer comes back through
 * BestMoveSubmitted, is checked against the rules, and is played or replaced by a random legal
 * one. Players are bound to one chess instance, so they are made anew for a new game and before a
 * reset. Think depth and time are read at each request.
 */
#include "chess/game/managers/chess_ai_game_manager.h"

#include "chess/ai/chess_ai_factory.h"
#include "chess/app/screens/toast_message.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/reduzur_events.h"
#include "chess/app/session/sounds.h"
#include "engine/core/random.h"

namespace ChessEngine::Game {

using namespace ReDuzur;

bool ChessAIGameManager::IsPlayedByComputer(ChessColor color) const {
    return color == ChessColor::White ? IsWhiteAIEnabled() : IsBlackAIEnabled();
}

bool ChessAIGameManager::IsOpponentsTurn() const {
    return IsPlayedByComputer(Session().currentTurn);
}

// Sets up Black only, apart from aiUseAllThinkTime, which applies to both colours. The player is
// replaced at once, even in the middle of a game.
void ChessAIGameManager::SetAiType(const std::string& className, const AIConfig& config) {
    aiUseAllThinkTime = config.aiThink;
    blackChessAI = className;
    blackAIThinkDepth = config.aiDepthThink;
    blackAIThinkTime = static_cast<float>(config.aiThinkTime);
    InitializeBlackAI();
}

void ChessAIGameManager::InitializeWhiteAI() {
    WhiteAIInstance = AI::ChessAIFactory().Create(whiteChessAI, ChessColor::White);
    if (WhiteAIInstance) InitializeAI(*WhiteAIInstance);
}

void ChessAIGameManager::InitializeBlackAI() {
    Log::Info("InitializeBlackAI called here");
    BlackAIInstance = AI::ChessAIFactory().Create(blackChessAI, ChessColor::Black);
    if (BlackAIInstance) InitializeAI(*BlackAIInstance);
}

void ChessAIGameManager::InitializeAI(AI::ChessAI& ai) {
    ai.SetInstance(ChessInstance());
    ai.BestMoveSubmitted.Listen(*this, &ChessAIGameManager::OnBestMoveSubmitted);
}

void ChessAIGameManager::CreatePlayers() {
    // A request still waiting would ask the new players for a move in a turn of the old game.
    pendingRequest_.Stop();
    if (!whiteChessAI.empty()) InitializeWhiteAI();
    if (!blackChessAI.empty()) InitializeBlackAI();
}

void ChessAIGameManager::OnEnable() {
    ChessGameManager::OnEnable();
    ReDuzurEvents::OnSetAiType.Listen(*this, &ChessAIGameManager::SetAiType);
}

void ChessAIGameManager::OnDisable() {
    Log::Info("[Chess Ai Manager] :: OnDisable called here");
    ReDuzurEvents::OnSetAiType.Remove(*this);
    DestroyWhiteAI();
    DestroyBlackAI();
    ChessGameManager::OnDisable();
}

void ChessAIGameManager::OnFrame() {
    if (!ChessInstance()) return;
    if (WhiteAIInstance) WhiteAIInstance->Update();
    if (BlackAIInstance) BlackAIInstance->Update();
}

void ChessAIGameManager::OnGameStart() {
    // A new game starts its own first turn, but a reset one does not.
    const bool isReset = ChessInstance() != nullptr;
    // The instance has to be looked at before this call, which creates one when there is none and
    // then starts the turn itself.
    ResetGame();
    if (isReset) StartTurn();
}

bool ChessAIGameManager::CanSelectPiece(const VisualChessPiece&, const VisualChessTableTile&) const {
    return !IsPlayedByComputer(ChessInstance()->turn);
}

void ChessAIGameManager::OnGameInitialized() {
    ChessGameManager::OnGameInitialized();
    CreatePlayers();
}

void ChessAIGameManager::OnPreGameReset() {
    ChessGameManager::OnPreGameReset();
    CreatePlayers();
}

void ChessAIGameManager::OnTurnStarted(ChessColor turn) {
    ToastMessage::Instance()->ShowTurn(turn);
    GameData& data = Session();
    data.currentTurn = turn;
    // Stored only when White has moved, so it is the position that Black must answer.
    if (turn == ChessColor::Black) data.currentBoardFEN.Set(ChessInstance()->GenerateFENString());
    ChessGameManager::OnTurnStarted(turn);

    // With one computer player the chain ends at the person's turn, so the request can be made
    // directly.
    if (IsWhiteAIEnabled() && IsBlackAIEnabled()) {
        // Two players that answer at once would otherwise play the whole game inside this call.
        pendingRequest_ = After(0, [this, turn] { RequestMove(turn); });
    } else {
        RequestMove(turn);
    }
    // Against a computer that plays Black only White's turns vibrate; without one, both sides'
    // turns do.
    if (turn == ChessColor::White || !IsBlackAIEnabled()) VibrateIfWanted();
}

void ChessAIGameManager::RequestMove(ChessColor color) {
    // This also stops a deferred request whose player has been destroyed since.
    if (!IsPlayedByComputer(color)) return;
    const bool isWhite = color == ChessColor::White;
    const Ref<AI::ChessAI> player = (isWhite ? WhiteAIInstance : BlackAIInstance).get();
    const float seconds = isWhite ? whiteAIThinkTime : blackAIThinkTime;
    player->RequestBestMove(isWhite ? whiteAIThinkDepth : blackAIThinkDepth, seconds);
    // The player is tested after the request because an answer can arrive inside that call and
    // lead to its removal. Before the call, IsPlayedByComputer has already shown that it exists.
    if (player && aiUseAllThinkTime && seconds > 0) player->DelayBestMove(seconds);
}

void ChessAIGameManager::OnTurnEnded(ChessColor lastTurn, const MoveInfo& move) {
    ChessGameManager::OnTurnEnded(lastTurn, move);
    PlayMoveCaptureSound(move);
}

void ChessAIGameManager::OnBestMoveSubmitted(TileIndex from, TileIndex to) {
    if (!AcceptsMoves()) return;
    Instance& game = *ChessInstance();
    const std::string fault = FindFault(from, to);
    if (fault.empty()) return PlayMove(game.Table.PieceOn(from), to);

    Log::Warning("ChessAIGameManager received 'best move' {}", fault);
    // Nobody asks the computer a second time, so its turn would never end.
    const std::vector<MoveData> legal = AI::ChessAI::GetValidMoves(game.turn, game);
    // A bad move that arrives in a person's turn is dropped, and without a legal move there is
    // nothing to pick from.
    if (!IsPlayedByComputer(game.turn) || legal.empty()) return;
    const MoveData& move = engine::Random().Pick(legal);
    PlayMove(game.Table.PieceOn(move.fromTileIndex), move.toTileIndex);
}

// The order of the tests matters: the table is asked about a tile only once its index is known to
// be on the board, and the piece is looked at only once it is known to exist.
std::string ChessAIGameManager::FindFault(TileIndex from, TileIndex to) const {
    Instance& game = *ChessInstance();
    if (!from.IsOnBoard()) return fmt::format("with invalid 'from' tile. (Tile index: {})", from.ToString());
    const ChessPiece* piece = game.Table.OccupantOf(from);
    if (!piece) return fmt::format("with empty 'from' tile. (Tile index: {})", from.ToString());
    if (piece->Color != game.turn) {
        return fmt::format(
            "for team '{}' while it is team '{}' turn! Either best move was received out-of-turn order "
            "or AI is considering pieces that do not belong to it. (From Tile index: {})",
            ToString(piece->Color), ToString(game.turn), from.ToString());
    }
    if (!to.IsOnBoard()) return fmt::format("with invalid 'to' tile. (Tile index: {})", to.ToString());
    if (!piece->CanMoveTo(game.Table.GetTile(to))) {
        return fmt::format("that was non-legal. (From Tile index: {} | To Tile index: {})", from.ToString(),
                           to.ToString());
    }
    return {};
}

}  // namespace ChessEngine::Game
