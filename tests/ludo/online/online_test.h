#pragma once

#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"
#include "ludo/session/game_manager.h"
#include "tests/ludo/table/table_test.h"

namespace qo::ludo::testing_support {

inline constexpr int B = gameplay::kBaseIndex;
inline constexpr int H = gameplay::kHomeIndex;
inline const std::string kPlayOnline = "Button-PlayOnline";

/// What the tests of online games share. The player in this process is account 1.
class OnlineTest : public TableTest {
protected:
    static networking::RelayManager& Relay() { return *networking::RelayManager::Instance(); }
    static networking::RelayGameplayManager& Room() { return *networking::RelayGameplayManager::Instance(); }
    static std::string MyName() { return game::GameManager::Instance()->nameMy; }

    /// As the master: gives everyone that board, and the turn to that actor.
    void StartTurnOn(const gameplay::BoardPositions& board, int actor) {
        Room().PublishBoard(board);
        Room().SetCurrentTurnPlayerId(actor);
        Room().SendTurnStartEvent(actor);
        host.Wait(0.2);
    }

    void AwaitTurnOf(int actor) {
        host.Until([actor] { return PlayerOf(actor).turnMarkers.front()->IsActive(); }, 40);
    }
    static gameplay::Player& PlayerOf(int actor) {
        return *gameplay::PlayerManager::Instance()->GetPlayer(actor);
    }

    /// The payloads, as JSON, of the events of that code which an account has sent.
    std::vector<std::string> EventsFrom(const std::string& player, int code) {
        std::vector<std::string> payloads;
        for (const services::JournalEntry& entry : host.Sent(std::to_string(code))) {
            if (entry.player == player) payloads.push_back(entry.data);
        }
        return payloads;
    }

    void LoseAndRegainConnection(double secondsWithout) {
        host.Run("network off");
        host.Until("ReconnectionPanel", 6);
        host.Wait(secondsWithout);
        host.Run("network on");
        host.TapWhenReady("Button-Retry");
        host.Until([this] { return !host.Shows("ReconnectionPanel"); }, 2);
    }
};

}  // namespace qo::ludo::testing_support
