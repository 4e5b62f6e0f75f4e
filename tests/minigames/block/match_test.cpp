/*
 * Plays the block game as a match within a session, against the clock or as a battle of lives, and
 * checks what reaches the session. Moves on the board feed the match's score, and the clock, a
 * dead end or the last life ends it. Since these can fall together or come while another window is
 * open, cases shorten the clock by hand and then look for one result and one closing window.
 */
#include <set>

#include "engine/audio/audio.h"
#include "framework/look/fields.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/demo_game.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/game_over.h"
#include "minigames/common/match_hud.h"
#include "sdk/bots/normal_bot_behaviour.h"
#include "sdk/session/kuv_manager.h"
#include "sdk/ui/kuv_async_game_ui.h"
#include "sdk/ui/web_image.h"
#include "tests/minigames/block/puzzle_test.h"

namespace BlockBuilder {
namespace {

using minigames::kAsyncBattle;
using minigames::Match;
using testing::ElementsAre;

class BlockMatch : public PuzzleTest {
protected:
    static void LeaveSeconds(Match& match, double seconds) {
        // The clock takes a difference, not a target: with 90 seconds left and 66.8 wanted, it is
        // given -23.2.
        match.Clock().Add(seconds - match.Clock().SecondsLeft());
    }

    void ExpectOneResult(int score) {
        host.Until("GameResult");
        EXPECT_EQ(host.Sent("GAME_FINISHED").size(), 1);
        EXPECT_EQ(KUVSDK::KUVManager::Instance->playerScore, score);
        EXPECT_FALSE(host.Shows("IntegrationError"));
    }
};

TEST_F(BlockMatch, TheClockRunsThroughAPauseAndEndsTheMatchOnce) {
    Match& match = StartMatch();
    EXPECT_EQ(GameController::gameMode, GameMode::TIMED);
    Offer({kTwoByTwo, kTwoByTwo, kSingle});
    Place(0, 0, 0);
    Place(1, 5, 5);
    EXPECT_EQ(host.TextOf("PlayerScore"), "40");

    Press("Button-Pause");
    EXPECT_TRUE(host.Shows("The match goes on meanwhile."));
    // Press waits 0.4 seconds before its tap and the case another 1, so 66.8 comes down to 65.4
    // and shows as 1:5, without a leading zero.
    LeaveSeconds(match, 66.8);
    Press("Button-Resume");
    host.Wait(1);
    EXPECT_EQ(host.TextOf("MatchClock"), "1:5");
    EXPECT_TRUE(match.IsPlaying());
    ASSERT_FALSE(host.Sent("UPDATE_SCORE").empty());
    // The marks on both sides keep 140 or 400 from passing for 40, and allow the number to be
    // quoted or bare.
    EXPECT_THAT(host.Sent("UPDATE_SCORE").back().data, testing::ContainsRegex("[:\"]40[,}\"]"));

    Press("Button-Pause");
    LeaveSeconds(match, 0.5);
    host.Until("Time's up!", 1);
    // The pause window was open when time ran out and must be gone from the stack.
    EXPECT_THAT(Windows(), ElementsAre("GamePlay", "GameOver"));
    ExpectOneResult(40);
}

TEST_F(BlockMatch, TheBotNeverShowsLessThanNothingWhileThePlayerWaits) {
    Match& match = StartMatch();
    const auto bots = engine::Scene::FindAll<KUVSDK::NormalBotBehaviour>();
    ASSERT_EQ(bots.size(), 1u);
    // Only steps back, from the player's 0.
    bots.front()->botData->botIncreaseAmount = 0;
    // Gathers every text seen at a check, so that a minus sign shown for a moment only is not
    // missed by looking at the end.
    std::set<std::string> shown;
    host.Until(
        [&] {
            shown.insert(host.TextOf("OpponentScore"));
            return match.Clock().SecondsLeft() < 60;
        },
        40);
    EXPECT_FALSE(std::ranges::any_of(shown, [](const std::string& text) { return text.starts_with('-'); }));
}

TEST_F(BlockMatch, ADeadEndAndTheClockTogetherEndItOnce) {
    Match& match = StartMatch();
    GetStuck();
    host.Until("Alert");
    LeaveSeconds(match, 0.5);
    ExpectOneResult(5);
    // Gives the dead end time to open a closing window of its own, which would be the second.
    host.Wait(2);
    EXPECT_THAT(Windows(), ElementsAre("GamePlay", "GameOver"));
}

TEST_F(BlockMatch, WithThePlayWindowClosedTheClockSubmitsTheLastTotal) {
    Match& match = StartMatch();
    Offer({kTwoByTwo, kSingle});
    Place(0, 0, 0);
    // Leaving for the menu closes the play window but not the match, so the 20 points have to come
    // from the match itself when the clock ends it.
    Press("Button-Pause");
    Press("Button-Home");
    host.Wait(0.3);
    EXPECT_TRUE(host.CanTap("btn-timed"));
    EXPECT_FALSE(host.Shows("btn-classic"));
    LeaveSeconds(match, 0.5);
    ExpectOneResult(20);
}

TEST_F(BlockMatch, EachDeadEndOfABattleCostsOneLifeAndTheThirdSubmits) {
    Match& match = StartMatch({kAsyncBattle});
    EXPECT_FALSE(host.Shows("TimeBar") || match.Clock().IsRunning());
    // Each round runs the same timeline: no alert yet after 0.6 seconds, the alert after 1.5 more,
    // gone again 0.2 later with one life less.
    for (int fault = 1; fault <= 2; ++fault) {
        GetStuck();
        host.Wait(0.6);
        EXPECT_FALSE(host.Shows("Alert"));
        host.Wait(1.5);
        EXPECT_TRUE(host.Shows("Alert"));
        host.Wait(0.2);
        EXPECT_FALSE(host.Shows("Alert"));
        EXPECT_EQ(match.LivesLost(), fault);

        // The top of the board is free already, but the wipe has not ended.
        host.Wait(1);
        // The three-by-three would fit here, but a drop during the wipe has to be refused: the
        // shape, id 10, goes back to its slot, and the score stays at 5 points a round.
        Place(1, 0, 0);
        host.Wait(1);
        EXPECT_EQ(FilledCount(), 0);
        EXPECT_EQ(Spawner().GetAllOnBoardShapeNames(), "-1,10,-1");
        EXPECT_EQ(match.Score(), 5 * fault);
    }
    GetStuck();
    host.Until("AsyncResult");
    EXPECT_EQ(host.TextOf("CurrentScore"), "15");
    // The reason for the end is told beside the session's result card, not behind it.
    host.Wait(1);
    const auto over = host.Find<GameOver>();
    ASSERT_TRUE(over);
    EXPECT_EQ(over->txtReason->Text(), "Out of room!");
    const engine::Rect reason = engine::BoxOf(over->txtReason->GetObject().Parent()).ScreenRect();
    const engine::Rect result =
        engine::BoxOf(host.Find<KUVSDK::KUVAsyncGameUI>()->currentScore->GetObject().Parent()).ScreenRect();
    // The two cards may not share any height: one has to end before the other begins.
    EXPECT_TRUE(reason.min.y > result.max.y || reason.max.y < result.min.y);

    minigames::Rematch(host);
    AwaitShapes();
    Offer({kTwoByTwo});
    Place(0, 0, 0);
    // Only the new two-by-two counts; the 15 points of the match before are gone.
    EXPECT_EQ(host.TextOf("AsyncScore"), "20");
}

TEST_F(BlockMatch, TwoBombsCostOneLifeWhichStartingOverDoesNotGiveBack) {
    Match& match = StartMatch({kAsyncBattle});
    Offer({kTwoByTwo, kSingle});
    Place(0, 0, 0);
    Cell(5, 5).ConvertToBomb(1);
    Cell(6, 6).ConvertToBomb(1);
    // Both counters run out on this one move, and the next line reports a dead end on top.
    // Whatever comes while the first fault is being dealt with costs nothing more.
    Play().UpdateBlockCount(1);
    Play().OnUnableToPlaceShape();
    host.Wait(3);
    EXPECT_EQ(match.LivesLost(), 1);

    Press("Button-Pause");
    // Without a clock to run on, what the card tells is what starting over costs.
    EXPECT_TRUE(host.Shows("Lives lost stay lost."));
    EXPECT_FALSE(host.Shows("goes on meanwhile"));
    Press("Button-Reset");
    AwaitShapes();
    EXPECT_EQ(match.LivesLost(), 1);
    EXPECT_EQ(host.TextOf("AsyncScore"), "0");
}

TEST_F(BlockMatch, NothingSoundsWhenThePlayerHasSoundOff) {
    engine::Tracked ear;
    // Listens before the match starts, so sounds of the opening count as well as those of the move
    // and the ending. Any that starts fails the case.
    engine::Audio::Started.Listen(ear,
                                  [](const engine::Sound& sound, float) { ADD_FAILURE() << sound.Name(); });
    StartMatch({"GameSoundOn=false"});
    GetStuck();
    host.Until("GameOver");
}

TEST_F(BlockMatch, AResetFromTheSessionBlanksThePlayersStrip) {
    const minigames::MatchHud& hud = *StartMatch().hud;
    // Without a name here, the blank strip expected below would prove nothing. The picture is set
    // for the same reason.
    ASSERT_NE(hud.opponent.name->Text(), "");
    hud.opponent.avatar->SetPicture(engine::Sprite("block/logo"));
    KUVSDK::KUVManager::Instance->OnGameReset.Raise();
    EXPECT_EQ(hud.local.score->Text() + hud.opponent.name->Text() + hud.opponent.score->Text(), "");
    EXPECT_FALSE(hud.opponent.avatar->sprite);
}

TEST_F(BlockMatch, TheTestControlsReportAndSubmitWhatIsTyped) {
    Match& match = StartMatch({kAsyncBattle});
    DemoGame& session = *DemoGame::Instance;
    session.ifScore = look::TextField(engine::AddCanvas("Test"), "Field", "");
    session.ifScore->SetText("70");
    session.UpdateScore();
    EXPECT_EQ(match.Score(), 70);
    session.ifScore->SetText("7x");
    session.EndGame();
    // Text that is no whole number is not submitted: the field falls back to the last score, 70,
    // and the match ends with that.
    EXPECT_EQ(session.ifScore->Text(), "70");
    host.Until("AsyncResult");
    EXPECT_EQ(host.TextOf("CurrentScore"), "70");
}

}  // namespace
}  // namespace BlockBuilder
