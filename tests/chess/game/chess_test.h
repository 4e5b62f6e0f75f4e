#pragma once

#include <gmock/gmock.h>

#include "chess/app/session/game_data.h"
#include "chess/game/managers/chess_game_manager.h"
#include "chess/rules/text.h"
#include "services/backend/backend.h"
#include "services/backend/local_account.h"
#include "tests/support/test_host.h"

namespace chess_tests {

namespace text = chess::text;
using namespace ChessEngine;
using namespace ChessEngine::Game;
using namespace ReDuzur;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

inline constexpr const char* kStartPlacement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
inline constexpr const char* kDisconnected = "Network Disconnected !";
inline constexpr const char* kForfeit = "You have won! \n Opponent has forfeit this game.";

/// Plays chess through the real host, by taps.
class ChessTest : public ::testing::Test {
protected:
    Ref<ChessGameManager> Manager() const { return host.Find<ChessGameManager>(); }
    Instance& Game() const { return *Manager()->ChessInstance(); }
    std::string Placement() const { return Game().Table.GenerateEPDString(); }
    /// Such as "e2 check".
    Names Marks() const {
        Names marked;
        for (const auto& file : Manager()->visualTable->VisualTiles) {
            for (const auto& tile : file) {
                const engine::Sprite& mark = tile->MarkRenderer->sprite;
                if (mark)
                    marked.push_back(tile->GetObject().Name() + " " + mark.Name().substr(std::size("chess")));
            }
        }
        return marked;
    }
    std::int64_t Balance(int account) { return host.Services().GetBackend().Balance(account); }

    /// Taps each of the blank-separated controls or squares as soon as it can be tapped.
    void Press(std::string_view names) {
        for (const std::string_view name : text::Split(names, ' ')) {
            if (name.size() == 2) {
                host.Tap(name);
                continue;
            }
            host.TapWhenReady(name);
            // The panels of the friend's set-up slide for half a second.
            if (name == "ModeNext-Button") host.Wait(0.6);
        }
    }

    void Start(const Names& fields = {}) {
        host.Start("chess", fields);
        host.Wait(0.2);
    }

    void StartPractice(std::string_view choices = "Blitz") {
        Press(fmt::format("Practice-Button {} Play-Button", choices));
        host.Step(2);
    }

    void AwaitGameScreen() {
        host.Until("Pause-Button", 20);
        host.Step(2);
    }

    void AwaitTurn(ChessColor color) {
        host.Until([&] { return Game().turn == color; }, 10);
    }

    void SetPosition(std::string_view fen) {
        Game().SetStateToFEN(fen);
        host.Step();
    }

    /// As White, from any position.
    void Mate() {
        SetPosition("7k/5Q2/6K1/8/8/8/8/8 w - - 0 1");
        Press("f7 g7");
        host.Until("has won..!", 2);
        host.Step(3);
    }

    /// The paths of the requests to the backend that contain `part`, in order.
    Names Requests(std::string_view part) {
        Names paths;
        for (const services::JournalEntry& entry : host.Services().GetJournal().Entries()) {
            if (entry.service == services::Service::Backend && text::Contains(entry.name, part))
                paths.push_back(entry.name);
        }
        return paths;
    }

    /// Fees, payouts and refunds.
    Names WalletCalls() { return Requests("/api/chess/"); }

    support::TestHost host;
};

}  // namespace chess_tests
