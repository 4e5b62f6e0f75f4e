/*
 * Checks where the offline strip and the pause notice stand on screen. During play they keep to
 * the places that the game gives in portraitNotices; over the result page the strip returns to the
 * default of NoticeSpots.
 */
#include "engine/device/screen.h"
#include "sdk/ui/kuv_timer.h"
#include "sdk/ui/network_indicator.h"
#include "tests/sdk/session_fixture.h"

namespace KUVSDK {
namespace {

// Measures from the lower edge of the safe area, so the result compares directly with an offset
// from the bottom anchor.
float HeightOf(engine::Ref<engine::Object> notice) {
    return engine::BoxOf(notice).ScreenRect().Center().y - engine::Screen::SafeArea().min.y;
}

TEST_F(SessionTest, TheNoticesKeepToTheGamesPlacesDuringPlayAndTheStripToThePagesOnesAfter) {
    game.portraitNotices = {.offline = {engine::anchor::kBottom, {0, 300}},
                            .pause = {engine::anchor::kBottom, {0, 700}}};
    minigames::Match& match = Play({"ContestType=SINGLE_PLAYER_TOURNAMENT", "ConnectionRetryTimeout=30"});
    host.Run("network off");
    host.Until("You are offline", 3);
    host.Step();
    EXPECT_NEAR(HeightOf(host.Find<NetworkIndicator>()->strip), 300, 1);

    // Pauses while still offline, so both notices are up together and neither may displace the
    // other.
    host.Away(2);
    host.Step();
    ASSERT_TRUE(host.Shows("PauseSeconds"));
    EXPECT_NEAR(HeightOf(host.Find<KUVTimer>()->pauseTimerPanel), 700, 1);
    EXPECT_TRUE(host.Shows("You are offline"));

    // Over the result page the game's place means nothing.
    host.Run("network on");
    host.Until([] { return !NetworkIndicator::IsActive(); }, 10);
    match.End();
    host.Until("GameResult", 5);
    host.Run("network off");
    host.Until("You are offline", 3);
    host.Step();
    const NoticeSpot pages = NoticeSpots{}.offline;
    // The default place hangs from the top edge, so its offset is added to the full height of the
    // safe area.
    EXPECT_NEAR(HeightOf(host.Find<NetworkIndicator>()->strip),
                engine::Screen::SafeArea().Size().y + pages.offset.y, 1);
}

}  // namespace
}  // namespace KUVSDK
