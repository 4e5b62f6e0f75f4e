#pragma once

#include <gmock/gmock.h>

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
    void AwaitDelayedFees() {
        host.Until([] { return !Session().IsAwaitingFeeTables(); });
    }
    int Count(std::string_view name) { return static_cast<int>(host.Sent(name).size()); }
    /// The JSON of the last request of that name.
    std::string Last(std::string_view name) { return Count(name) == 0 ? "" : host.Sent(name).back().data; }

    support::TestHost host;
};

}  // namespace qo::ludo
