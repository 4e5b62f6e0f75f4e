#pragma once

#include <thread>

#include <gmock/gmock.h>

#include "engine/core/loop.h"
#include "ludo/session/coin_manager.h"
#include "ludo/session/game_manager.h"
#include "services/backend/backend.h"
#include "tests/support/test_host.h"

namespace qo::ludo {

using services::Fault;
using services::Service;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the tests of everything around the table share. The player is account 1, with 5000 coins.
class MenusTest : public testing::Test {
protected:
    static game::GameManager& Session() { return *game::GameManager::Instance(); }
    static CoinManager& Wallet() { return *CoinManager::Instance(); }
    services::Backend& Backend() { return host.Services().GetBackend(); }

    void OpenMenu(const std::vector<std::string>& fields = {}) {
        host.Start("ludo", fields);
        host.Until("MainMenuScreen", 5);
        Settle();
    }
    /// Long enough for a few round trips, and for a screen's entrance.
    void Settle() { host.Wait(0.3); }
    void Press(std::initializer_list<const char*> names) {
        for (const char* name : names) host.TapWhenReady(name, 5);
        Settle();
    }
    void Type(const char* field, const std::string& text) {
        Press({field});
        host.Run("type \"" + text + "\"\nkey Return");
    }
    void Back() {
        host.Back();
        Settle();
    }
    void Delay(const std::string& path, int seconds) {
        host.Services().AddFault({Service::Backend, path, Fault::Kind::Delay, std::chrono::seconds(seconds)});
    }
    /// The stepped clock does not wait for a reply that has been delayed, so this holds it once the delay is
    /// over.
    void AwaitDelayedReply(const std::function<bool()>& hasArrived) {
        host.Until([this] { return Backend().DelayedRequestCount() == 0; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!hasArrived()) {
            ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "The delayed reply never came";
            engine::Loop::Network.Raise();
            std::this_thread::yield();
        }
    }
    void AwaitDelayedFees() {
        AwaitDelayedReply([] { return !Session().IsAwaitingFeeTables(); });
    }
    int Count(std::string_view name) { return static_cast<int>(host.Sent(name).size()); }
    /// The JSON of the last request of that name.
    std::string Last(std::string_view name) { return Count(name) == 0 ? "" : host.Sent(name).back().data; }

    support::TestHost host;
};

}  // namespace qo::ludo
