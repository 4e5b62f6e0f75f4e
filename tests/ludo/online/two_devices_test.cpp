// Games against another real process.

#include "engine/ui/label.h"
#include "tests/ludo/online/online_test.h"

namespace qo::ludo::testing_support {
namespace {

using namespace gameplay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The braces take the number of seconds to keep tapping, so 0.3 gives: respond 0.3 "Dice|Pawn". As
// a constexpr array it can serve as a format string checked at compile time.
constexpr char kPlay[] = "respond {} \"Dice|Pawn\"";

// Run on the peer returns its output, as PeerShows uses it, whereas Queue leaves the peer a script
// to work through while this process waits or is away. The peer is kept between games, so a case
// can call StartAsMaster twice.
class TwoDevices : public OnlineTest {
protected:
    /// This process is actor 1, the master, and has the first turn.
    void StartAsMaster(const std::string& mode = "Normal") {
        ChooseGame(kPlayOnline, {mode});
        if (!peer) peer = &host.AddPeer(2, "ludo");
        host.Run(*peer, SetUpScript(kPlayOnline, {mode, "Green"}));
        host.Until([this] { return host.CanTap("Dice 1"); }, 10);
    }

    // The peer searches first and makes the room, so the numbers cross: this process is still
    // account 1 but actor 2, while the peer is account 2, actor 1 and the master. On this screen
    // the local player still sits at seat 1.
    void StartAsGuest() {
        host.Start("ludo");
        peer = &host.AddPeer(2, "ludo");
        host.Run(*peer, SetUpScript(kPlayOnline, {}));
        ChooseGame(kPlayOnline);
        host.Until("Dice 1", 10);
    }

    void SetBoard(const SeatPositions& mine, const SeatPositions& theirs, int actor) {
        StartTurnOn({{1, mine}, {2, theirs}}, actor);
    }

    // The peer plays in short slices, so the marker is looked at again soon after each tap and the
    // loop ends close to the end of the turn.
    void LetPeerPlayItsTurn() {
        while (PlayerOf(2).turnMarkers.front()->IsActive()) host.Run(*peer, fmt::format(kPlay, 0.3));
    }

    ShownTable PeerShows() { return ShownTable(host.Run(*peer, "dump")); }

    void ExpectSameTable() {
        host.Wait(3);
        const ShownTable theirs = PeerShows();
        const ShownTable mine = Shown();
        // Two tables without a board would both be empty and compare as equal, so two players are
        // required first. The maps go by name because each device shows its own player at seat 1.
        ASSERT_THAT(mine.pawns, SizeIs(2));
        EXPECT_EQ(mine.pawns, theirs.pawns);
        EXPECT_EQ(mine.extraRolls, theirs.extraRolls);
        EXPECT_EQ(mine.ranking, theirs.ranking);
        EXPECT_FALSE(host.log.Contains("has stalled"));
    }

    support::Peer* peer = nullptr;
};

TEST_F(TwoDevices, TheWinnerIsPaidOnceThoughTheReplyIsSlowAndASecondGameFollows) {
    const std::string payout = "/api/ludo-fees/add-coins/1/1/1";
    host.Services().AddFault({.service = services::Service::Backend,
                              .name = payout,
                              .kind = services::Fault::Kind::Delay,
                              .delay = std::chrono::seconds(5)});
    for (const size_t games : {1, 2}) {
        StartAsMaster();
        EXPECT_THAT(EventsFrom("2", 13), SizeIs(games));
        SetBoard({H, H, H, 54}, {3, B, B, B}, 2);
        LetPeerPlayItsTurn();
        Move(1, 2, 3);
        host.Until("You win!", 3);
        ExpectSameTable();
        // Together with the wait in ExpectSameTable this passes the five seconds of the delayed
        // reply, so a second request caused by the slow answer or by its arrival would be counted.
        host.Wait(3);
        EXPECT_THAT(Requests("add-coins"), testing::AllOf(SizeIs(games), testing::Each(HasSubstr(payout))));
        EXPECT_THAT(Requests("add-coins", "2"), IsEmpty());

        host.Tap("Button-Leave");
        host.Run(*peer, "tap \"Button-Leave\"");
        host.Until(kPlayOnline);
        host.Until(std::to_string(5000 + 100 * games), 5);
    }
}

TEST_F(TwoDevices, PowerUpsActAlikeOnBothScreens) {
    StartAsMaster("Sling");
    const std::vector<int> before = Shown().extraRolls.at(MyName());
    ASSERT_THAT(before, SizeIs(4));
    // Tile 0 is passed over because the pawn is placed one tile before the bonus, and a roll of 1
    // then lands on it. The used bonus must be replaced by one elsewhere, leaving four.
    const int extraRoll = *std::ranges::find_if(before, [](int index) { return index > 0; });
    SetBoard({17, extraRoll - 1, H, H}, kAllInBase, 1);

    Move(1, 3, 0);
    EXPECT_EQ(Seat(1).Positions()[0], 22);
    ExpectSameTable();
    Move(1, 1, 1);
    ExpectSameTable();
    EXPECT_TRUE(host.CanTap("Dice 1"));
    EXPECT_THAT(Shown().extraRolls.at(MyName()),
                testing::AllOf(SizeIs(4), testing::Not(testing::Contains(extraRoll))));
}

TEST_F(TwoDevices, ACutPlayerRejoinsItsSeatAndOutlastsAKilledMaster) {
    StartAsMaster();
    SetBoard({10, 20, B, H}, {3, B, B, B}, 2);
    // The script is queued before the cut, so that the peer takes over and plays its turn while
    // this process is offline.
    peer->Queue(fmt::format(kPlay, 8));
    LoseAndRegainConnection(8);
    EXPECT_EQ(Relay().CurrentPlayerActorNo(), 1);
    EXPECT_FALSE(Relay().IsMasterClient());
    EXPECT_THAT(Seat(1).Positions(), ElementsAre(10, 20, B, H));
    LetPeerPlayItsTurn();
    ExpectSameTable();

    peer->Kill();
    Move(1, 2, 0);
    AwaitTurnOf(2);
    // A dead player's seat is kept for a minute, so 62 seconds of play outlast it and the win
    // follows.
    host.Run("respond 62 \"Dice|Pawn\"");
    host.Until("You win!", 3);
    EXPECT_THAT(Requests("add-coins"), SizeIs(1));
}

TEST_F(TwoDevices, AMasterThatGoesAwayMidMoveComesBackToTheSameBoard) {
    StartAsMaster();
    // The lone pawn on 5 shares its tile with the other's block.
    SetBoard({5, 12, H, H}, {31, 31, 41, H}, 1);
    // Pawn 1 goes from 12 to 15, which is the opponent's 41, as the seats are 26 tiles apart. That
    // pawn returns to base and the kill earns another roll. The block on the shared tile 5 stays.
    Roll(1, 3);
    host.TapWhenReady("Pawn 1-1");
    host.Wait(0.6);
    host.Away(5);
    host.Step();
    EXPECT_THAT(host.Sent("playerProperties"),
                testing::Contains(testing::Field(&services::JournalEntry::data, HasSubstr("\"mz\":true"))));
    EXPECT_FALSE(Relay().IsMasterClient());
    host.Wait(1.8);
    EXPECT_TRUE(host.Shows("LoadingScreen"));
    host.Wait(0.4);
    EXPECT_FALSE(host.Shows("LoadingScreen"));

    EXPECT_THAT(Seat(1).Positions(), ElementsAre(5, 15, H, H));
    EXPECT_THAT(Seat(3).Positions(), ElementsAre(31, 31, B, H));
    EXPECT_TRUE(host.CanTap("Dice 1")) << "the new master has given the roll that the kill earned";
    ExpectSameTable();
}

TEST_F(TwoDevices, AWinnerWhoIsCutOffDuringTheLastMoveIsPaidOnComingBack) {
    StartAsMaster();
    SetBoard({H, H, H, 52}, kAllInBase, 1);
    Roll(1, 4);
    // The cut comes when the winning move, 52 + 4, has been sent but is still being shown, so the
    // win has to be found again from the room's state.
    host.Until([] { return Seat(1).GetPawn(3)->IsMoving(); });
    host.Wait(0.3);
    LoseAndRegainConnection(5);
    host.Until("Rank 1", 1);
    EXPECT_EQ(host.TextOf("Rank 1"), "1st");
    host.Until("You win!", 3);
    ExpectSameTable();
    EXPECT_THAT(Requests("add-coins"), ElementsAre(HasSubstr("add-coins/1/1/1")));
}

TEST_F(TwoDevices, AnOpponentWhoWinsAndLeavesDuringAnAbsenceStaysTheWinner) {
    StartAsMaster();
    // Only the other hears this turn start before the absence, and so that it has won.
    Room().PublishBoard({{1, kAllInBase}, {2, kAllHome}});
    // StartTurnOn is not used because its wait would let this process hear the event and learn the
    // result before it goes away.
    Room().SendTurnStartEvent(1);
    peer->Queue("until \"Button-Leave\"\nwait 1\ntap \"Button-Leave\"");
    host.Away(10);
    host.Until("You came 2nd", 6);
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
}

TEST_F(TwoDevices, AnIdlePlayerIsPlayedFiveTimesAndThenDropped) {
    StartAsGuest();
    peer->Queue(fmt::format(kPlay, 400));
    // The peer, as master, plays each missed turn, and the counter climbs from 1/5 to 5/5 without
    // a drop. The drop comes at the next missed turn, and the peer is the one to announce it.
    for (int count = 1; count <= 5; ++count) {
        host.Until([count] { return Seat(1).autoplayCounter->Text() == fmt::format("{}/5", count); }, 70);
        EXPECT_TRUE(host.Shows("AutoPlays 1"));
        EXPECT_THAT(EventsFrom("2", 21), IsEmpty());
    }
    host.Until([] { return Seat(1).leftRoomObject->IsActive(); }, 70);
    EXPECT_TRUE(host.Shows("Dropped out of play due to inactivity"));
    EXPECT_THAT(EventsFrom("2", 21), ElementsAre(HasSubstr("[2,0]")));
    EXPECT_THAT(EventsFrom("1", 15), IsEmpty());
    host.Wait(3);
    EXPECT_FALSE(host.Shows("ReconnectionPanel"));
    host.Tap("Button-KickOutExit");
    host.Until(kPlayOnline, 3);
}

TEST_F(TwoDevices, ALastingLatencyOf700EndsTheGameForThatPlayer) {
    StartAsMaster();
    host.Run("latency 700");
    host.Until([] { return Relay().Ping() >= 700; }, 3);
    // The waits bracket two limits: the warning appears between 5.8 and 6.3 seconds after the ping
    // is seen to reach 700, and the drop follows at least 3.8 seconds after the warning.
    host.Wait(5.8);
    EXPECT_FALSE(host.Shows("StableConnectionPanel"));
    host.Until("StableConnectionPanel", 0.5);
    host.Wait(3.8);
    EXPECT_THAT(EventsFrom("1", 21), IsEmpty());
    host.Until("Dropped out of play due to low network connectivity", 1.5);
    EXPECT_THAT(EventsFrom("1", 21), ElementsAre(HasSubstr("[1,1]")));
    host.Run(*peer, "until \"You win!\" 3");
    EXPECT_TRUE(host.Shows("low network connectivity"));
}

TEST_F(TwoDevices, TheVoiceButtonTellsTheServiceAndThenTheTable) {
    StartAsMaster();
    host.Wait(1);
    const size_t requests = Requests("/Room/Mute_UnMute").size();
    EXPECT_TRUE(PeerShows().objects.contains("Muted 3"));
    host.Tap("Button-Voice");
    host.Wait(0.5);
    EXPECT_THAT(Requests("/Room/Mute_UnMute"), SizeIs(requests + 1));
    EXPECT_THAT(EventsFrom("1", 25), ElementsAre(HasSubstr("[1,false,")));
    EXPECT_FALSE(PeerShows().objects.contains("Muted 3"));

    // A fault without further settings hits one request, as the profile case shows with its second
    // tap. The player was unmuted before this tap, and a failed request must leave it so on both
    // screens.
    host.Services().AddFault({.service = services::Service::Backend, .name = "/Room/Mute_UnMute"});
    host.Tap("Button-Voice");
    host.Wait(0.5);
    EXPECT_TRUE(host.CanTap("Button-Voice"));
    EXPECT_FALSE(host.Shows("Muted 1"));
    EXPECT_FALSE(PeerShows().objects.contains("Muted 3"));
}

TEST_F(TwoDevices, ARoomServiceThatComesBackWithoutTheRoomEndsTheGameForLostConnectionOnBothScreens) {
    StartAsMaster();
    host.Services().Stop(services::Service::Rooms);
    host.Until("ReconnectionPanel", 8);
    host.Services().Start(services::Service::Rooms);
    // The peer gets its script first because both have to retry in the same stretch of time, while
    // this process is busy with its own button.
    peer->Queue("until \"Button-Retry\" 8\ntap \"Button-Retry\"");
    host.TapWhenReady("Button-Retry", 8);

    host.Until("The game could not be rejoined", 10);
    EXPECT_FALSE(host.Shows("ReconnectionPanel") || host.Shows("inactivity"));
    host.Tap("Button-LostConnectionExit");
    host.Until(kPlayOnline, 5);
    // The other player looks away, and is taken off the table all the same.
    host.Run(*peer, "until \"The game could not be rejoined\" 10\nuntil \"Button-PlayOnline\" 15");
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
    EXPECT_THAT(Requests("add-coins", "2"), IsEmpty());
}

TEST_F(TwoDevices, ASeatThatNobodyComesBackForWithinTheMinuteIsGoneOnBothScreens) {
    StartAsMaster();
    host.Services().Stop(services::Service::Rooms);
    host.Until("ReconnectionPanel", 8);
    host.Services().Start(services::Service::Rooms);

    // The two checks close in on the minute: at 58 seconds the seat is still on offer, and within
    // the next three it is gone.
    host.Wait(58);
    EXPECT_TRUE(host.Shows("Your seat is kept for a minute"));
    EXPECT_TRUE(PeerShows().objects.contains("ReconnectionPanel"));
    host.Until("your seat is gone", 3);
    EXPECT_FALSE(host.Shows("ReconnectionPanel"));
    host.Run(*peer, "until \"your seat is gone\" 1");
    EXPECT_FALSE(PeerShows().objects.contains("ReconnectionPanel"));
    EXPECT_FALSE(host.log.Contains("inactivity"));

    // Nobody taps, and both are taken back to the menu.
    host.Until(kPlayOnline, 12);
    host.Run(*peer, "until \"Button-PlayOnline\" 3");
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
    EXPECT_THAT(Requests("add-coins", "2"), IsEmpty());
}

TEST_F(TwoDevices, AnOpponentsProfileOpensOrFailsWithoutLeavingTheLoadingScreen) {
    StartAsMaster();
    host.Services().AddFault({.service = services::Service::Backend, .name = "/user/info"});
    host.Tap("Profile 3");
    host.Wait(0.5);
    EXPECT_TRUE(host.CanTap("Dice 1"));
    host.Tap("Profile 3");
    host.Until("OpponentProfileScreen", 2);
    EXPECT_FALSE(host.Shows("LoadingScreen"));
}

}  // namespace
}  // namespace qo::ludo::testing_support
