#include <vector>

#include "engine/core/scene.h"
#include "tests/support/test_host.h"

namespace {

/// What each game shows once it can be played, from a first launch, and the taps that leave it from there.
struct Opening {
    const char* game;
    const char* firstPlayable;
    std::vector<const char*> wayOut;
};

// A phone's host keeps the module loaded and sends it a configuration each time a game is chosen: while
// another game runs, or after that one has quit.
TEST(SeveralGames, OpenOneAfterAnotherInOneModule) {
    support::TestHost host;
    host.Start("fruit");
    const auto reach = [&host](const Opening& opening) {
        SCOPED_TRACE(opening.game);
        const auto canPlay = [&host, &opening] {
            return host.CanTap("Button-Skip") || host.Shows(opening.firstPlayable);
        };
        host.Until(canPlay);
        if (host.CanTap("Button-Skip")) host.Tap("Button-Skip");
        host.Until(opening.firstPlayable);
    };
    reach({"fruit", "PlayerScore"});

    // Chess and Ludo are left before the next game comes; fruit and the helix are still being played.
    const Opening games[] = {{"chess", "Practice-Button", {"arrow_back"}},
                             {"ludo", "Button-VsComputer", {"Exit"}},
                             {"helix", "PlayerScore"},
                             {"fruit", "PlayerScore"}};
    const Opening* last = nullptr;
    for (const Opening& next : games) {
        const int quits = host.QuitCount();
        if (last && !last->wayOut.empty()) {
            for (const char* control : last->wayOut) host.TapWhenReady(control, 10);
            host.Until([&] { return host.QuitCount() > quits; }, 10);
        }
        const int scene = engine::Scene::Serial();
        host.Configure(next.game);
        host.Until([scene] { return engine::Scene::Serial() != scene; }, 10);
        reach(next);
        last = &next;
    }
    EXPECT_EQ(host.QuitCount(), 2);
}

}  // namespace
