#pragma once

#include <string>
#include <vector>

#include "minigames/common/match.h"
#include "tests/support/test_host.h"

// The ways into a match, for the tests of every mini-game.
namespace minigames {

inline const std::string kAsyncBattle = "ContestType=ASYNC_BATTLE";

/// Skips the tutorial if it comes, and runs until the match has started.
inline Match& EnterMatch(support::TestHost& host) {
    const auto hasStarted = [] { return Match::Current() && Match::Current()->IsPlaying(); };
    host.Until([&] { return hasStarted() || host.CanTap("Button-Skip"); });
    if (!hasStarted()) host.Tap("Button-Skip");
    host.Until(hasStarted);
    return *Match::Current();
}

/// Starts `game` against a bot, unless `fields` ask for another contest, and runs until the match has
/// started.
inline Match& StartMatch(support::TestHost& host, const std::string& game,
                         const std::vector<std::string>& fields = {}) {
    host.Start(game, fields);
    return EnterMatch(host);
}

/// From the end panel of an asynchronous battle into the next match.
inline Match& Rematch(support::TestHost& host) {
    const int scene = engine::Scene::Serial();
    host.TapWhenReady("Button-Restart");
    host.Until([scene] { return engine::Scene::Serial() != scene; });
    return EnterMatch(host);
}

}  // namespace minigames
