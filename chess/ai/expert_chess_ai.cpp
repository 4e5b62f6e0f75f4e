/*
 * Plays through an external engine whose answer arrives as text in a shared session.
 * OnBestMoveDemanded hands over the position and sets awaitingAnswer_; each Update then polls
 * through SubmitAnswerIfIn until there is text to parse, check and submit. DropAnswer ends the
 * wait, whether the answer was read or is no longer wanted.
 */
#include "chess/ai/expert_chess_ai.h"

#include <utility>

#include "chess/bitboard/bit_board_uci.h"
#include "chess/bitboard/engine_texts.h"
#include "engine/core/log.h"
#include "framework/text/string_color_extension.h"

namespace ChessEngine::AI::Expert {

namespace {

using namespace StringColorExtension;
using ViravoZezuzadevBot::BitBoardUCI;
using ViravoZezuzadevBot::EngineTexts;

// "e2e4" splits into "e2" and "e4"; anything after the fourth character, such as a promotion
// letter, is not read.
constexpr std::size_t kSquareNameLength = 2;

}  // namespace

void ExpertChessAI::OnBestMoveDemanded() {
    engine::Log::Info("{}", ToYellow("[Custom Chess AI] :: Best Move Requested"));
    const Instance& game = RequireGame("Custom");
    uci_ = BitBoardUCI::Instance();
    if (!uci_) return SubmitFallback();

    // The session is given the position on Black's turns only.
    const std::string prepared =
        Team == ChessColor::Black ? EngineTexts::Session().currentBoardFEN.Get() : "";
    uci_->InitFen(prepared.empty() ? game.GenerateFENString() : prepared);
    // Set before the call below, which returns at once without it. That call catches an answer
    // that is already in.
    awaitingAnswer_ = true;
    SubmitAnswerIfIn();
}

void ExpertChessAI::SubmitAnswerIfIn() {
    if (!awaitingAnswer_) return;
    const std::string answer = EngineTexts::Session().currentBestMove.Get();
    if (answer.empty()) return;

    engine::Log::Info("Game Data Current Best Move {} . Performing action.", answer);
    // The text was copied above, so the session's own can be reset. Waiting has to end before the
    // submission, which may lead straight to a new request.
    DropAnswer();
    // Before submitting, since the move may start a turn that prepares the next position.
    EngineTexts::Session().Clear();
    // Fewer than four characters can't hold two squares, and with a single one the second substr
    // below would throw std::out_of_range.
    if (answer.size() < 2 * kSquareNameLength) {
        engine::Log::Info("{}", ToBold(ToRed("Invalid chess move format")));
        return SubmitFallback();
    }

    ChessTable& table = RequireGame("Custom").Table;
    const ChessTableTile* from = table.GetTileByID(answer.substr(0, kSquareNameLength));
    const ChessTableTile* to = table.GetTileByID(answer.substr(kSquareNameLength, kSquareNameLength));
    const ChessPiece* piece = from ? from->Occupant() : nullptr;
    // The answer is held against the game as it stands now: an empty square, a piece of the other
    // colour or a move that the piece can't make leads to a random move instead.
    if (!piece || piece->Color != Team || !piece->CanMoveTo(to)) return SubmitFallback();

    engine::Log::Info("Chess Table Tile By Id :: {}", ToString(piece->GetChessPieceType()));
    SubmitBestMove(from->TileIndex, to->TileIndex);
}

void ExpertChessAI::SubmitFallback() {
    engine::Log::Info("Submitting Random Best Move");
    engine::Log::Info("{}", ToRed("Move Data Found Null :( Going for Random Move)"));
    SubmitRandomMove(RequireGame("Custom"));
}

void ExpertChessAI::DropAnswer() {
    // Does nothing unless this player is waiting, so a new request, a cancellation or the
    // destructor can call it freely without stopping a search or wiping an answer that isn't its
    // own.
    if (!std::exchange(awaitingAnswer_, false)) return;
    if (uci_) uci_->Stop();
    EngineTexts::Session().currentBestMove.Set("");
}

}  // namespace ChessEngine::AI::Expert
