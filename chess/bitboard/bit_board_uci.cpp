/*
 * Drives the bitboard engine with UCI text commands, building it on first use through Engine().
 */
#include "chess/bitboard/bit_board_uci.h"

#include "chess/bitboard/engine_uci.h"

namespace ViravoZezuzadevBot {

// Defined here, where EngineUCI is a complete type, as the unique_ptr to it needs.
BitBoardUCI::BitBoardUCI() = default;
BitBoardUCI::~BitBoardUCI() = default;

void BitBoardUCI::InitializeInstance() {
    Engine().ReceiveCommand("uci");
    Engine().ReceiveCommand("isready");
}

void BitBoardUCI::InitFen(std::string_view fen) {
    Engine().ReceiveCommand("position fen " + std::string(fen));
    Engine().ReceiveCommand("go movetime 1000");
}

void BitBoardUCI::Stop() {
    // Does not go through Engine(), so stopping never builds an engine.
    if (engine_) engine_->ReceiveCommand("stop");
}

void BitBoardUCI::SetInstance() {
    Engine().ReceiveCommand(command);
}

EngineUCI& BitBoardUCI::Engine() {
    if (!engine_) engine_ = std::make_unique<EngineUCI>();
    return *engine_;
}

}  // namespace ViravoZezuzadevBot
