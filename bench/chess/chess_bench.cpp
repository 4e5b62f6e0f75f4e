/*
 * Times three chess workloads: a perft to depth 6 from the start position, a depth 9 search of one
 * middlegame, and a move choice by an AI player that the factory makes by name. The first two add
 * up their leaves or nodes over the timed iterations and report them as a rate per second.
 */
#include <benchmark/benchmark.h>

#include "chess/ai/chess_ai_factory.h"
#include "chess/bitboard/fen_utility.h"
#include "chess/bitboard/perft.h"
#include "chess/bitboard/searcher.h"

namespace {

using namespace Chess::Core;

constexpr std::string_view kMiddlegame =
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";

void BitboardPerft(benchmark::State& state) {
    Board board = Board::CreateBoard(FenUtility::StartPositionFEN);
    double leaves = 0;
    for (auto _ : state) leaves += Perft(board, 6);
    state.counters["leaves"] = {leaves, benchmark::Counter::kIsRate};
}
BENCHMARK(BitboardPerft)->Unit(benchmark::kMillisecond);

void BitboardSearch(benchmark::State& state) {
    Board board = Board::CreateBoard(kMiddlegame);
    Searcher searcher(board);
    double nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each search starts from a cleared searcher, so that none profits from the one before.
        // The clearing happens with the timer stopped.
        searcher.ClearForNewPosition();
        state.ResumeTiming();
        searcher.StartSearch(9);
        nodes += searcher.searchDiagnostics.numNodes;
    }
    state.counters["nodes"] = {nodes, benchmark::Counter::kIsRate};
}
BENCHMARK(BitboardSearch)->Unit(benchmark::kMillisecond);

void MediumChoice(benchmark::State& state) {
    ChessEngine::Instance game(kMiddlegame);
    const auto player = ChessEngine::AI::ChessAIFactory().Create("MediumChessAI", game.turn);
    player->SetInstance(&game);
    for (auto _ : state) {
        player->RequestBestMove(1, 1);
        player->DemandBestMove();
    }
}
BENCHMARK(MediumChoice)->Unit(benchmark::kMillisecond);

}  // namespace
