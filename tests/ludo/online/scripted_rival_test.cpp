// Games against a bare room client, which sends exactly what a case needs and when.

#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "ludo/gameplay/hud/game_finish_window_controller.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/player_timer.h"
#include "ludo/net/player_info.h"
#include "tests/ludo/online/online_test.h"

namespace qo::ludo::testing_support {
namespace {

using namespace gameplay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using wire::Array;

// The rival is no second game: AddRival puts a bare client into the room, and Send, SendRoll and
// SendMove speak through whichever client the rival pointer names. That pointer is null until
// Start or the case itself sets it, so nothing may be sent before that.
class ScriptedRival : public OnlineTest {
protected:
    /// Joins the room that the player in this process has made.
    engine::RoomClient& AddRival() {
        host.Until([] { return Relay().IsInRoom(); }, 10);
        // The count is read before the new client is stored, so the names run rival0, rival1 and
        // so on, and no two clients share an identity.
        const std::string name = fmt::format("rival{}", rivals_.size());
        engine::RoomClient& client = *rivals_.emplace_back(std::make_unique<engine::RoomClient>());
        client.Connect(
            {.applicationId = networking::RelayManager::kApplicationId, .label = name, .identity = name});
        host.Until([&] { return client.IsConnected(); }, 2);
        client.JoinRoom(Relay().RoomName());
        host.Until([&] { return client.IsInRoom(); }, 2);
        // It claims the local player's account.
        client.SetPlayerProperties({{"name", "<b>Mallory</b>"}, {"aid", 1}, {"avid", Byte{200}}});
        host.Wait(0.1);
        return client;
    }

    /// The player in this process is actor 1 and the master; the rival is actor 2, at seat 3.
    void Start() {
        // The menu is gone through only when the host's options name no game, which lets a case
        // pick its own game or arguments first and then call this.
        if (host.options.game.empty()) ChooseGame(kPlayOnline);
        rival = &AddRival();
        host.Until("Dice 1", 5);
        // A real second device sends this event once per game, as the two-device cases count; the
        // bare client has to be told to.
        Send(13, Array{2});
    }

    // The wait gives the event time to arrive and be handled, so that consecutive sends act one
    // after the other and a check may follow directly.
    void Send(Byte code, wire::Value payload) {
        rival->RaiseEvent(code, std::move(payload));
        host.Wait(0.1);
    }
    void SendRoll(int actor, Byte value, bool isAutoplay = false) {
        Send(15, Array{actor, value, rival->ServerTime(), isAutoplay});
    }
    // The payload has the autoplay flag before the dice value, unlike the parameters: SendMove(2,
    // 0, 13, 3) goes out as 2, 0, 13, false, 3. The tile is where the pawn lands, not where it
    // starts.
    void SendMove(int actor, Byte pawn, Byte tile, Byte value, bool isAutoplay = false) {
        Send(17, Array{actor, pawn, tile, isAutoplay, value});
    }
    static bool IsThrowingConfetti() {
        return engine::Scene::Find<controller::GameFinishWindowController>()->endParticles->IsPlaying();
    }
    void MakeMaster(int actor) {
        rival->SetMaster(actor);
        host.Wait(0.1);
    }

    /// The warnings of records that were refused.
    std::vector<std::string> Refusals() const {
        // The list covers the whole case so far, so a later check must count the earlier refusals
        // too. Other warnings are dropped to keep exact comparisons possible.
        std::vector<std::string> lines = host.log.Lines(engine::Log::Level::Warning);
        std::erase_if(
            lines, [](const std::string& line) { return line.find(" is refused: ") == std::string::npos; });
        return lines;
    }

    engine::RoomClient* rival = nullptr;

private:
    // Each client has its own allocation because AddRival hands out references, and rival points
    // at one of them; these must stay valid when the vector grows.
    std::vector<std::unique_ptr<engine::RoomClient>> rivals_;
};

// In the first half it is actor 1's turn and the rival, who is not the master, sends records that
// are not its to send. In the second half the turn is its own, and it sends rolls and moves that
// break the rules.
TEST_F(ScriptedRival, AHostilePeerChangesNothing) {
    Start();
    EXPECT_EQ(host.TextOf("Name 3"), "<b>Mallory</b>");
    const BoardPositions board{{1, {4, B, B, B}}, {2, {10, B, B, B}}};
    StartTurnOn(board, 1);

    // The snapshot is a real one with a single change, so it cannot be turned down merely for
    // being malformed.
    ReSyncStateData snapshot = Room().GetReSyncStateData();
    snapshot.PawnPositions[2] = kAllHome;
    Send(23, Array{1, snapshot.ToBytes()});
    Send(14, Array{2, rival->ServerTime()});
    Send(18, Array{1});
    Send(21, Array{1, Byte{0}});
    Send(20, Array{2, wire::Bytes{3}});
    SendRoll(1, 1);
    SendRoll(2, 6);
    // Eighteen codes with three payloads each make 54 events, which take 5.4 seconds of actor 1's
    // turn because of the wait in Send.
    for (Byte code = 9; code <= 26; ++code) {
        for (const wire::Value& junk : {wire::Value(), wire::Value(Array{}), wire::Value("x")})
            Send(code, junk);
    }
    rival->SetRoomProperties({{"pw_1", wire::IntArray{B, B, B, B}},
                              {"pw_2", wire::IntArray{H, H, H, H}},
                              {"disc_p", wire::IntArray{1}},
                              {"am_1", "many"}});
    host.Wait(0.1);
    EXPECT_TRUE(host.CanTap("Dice 1"));

    StartTurnOn(board, 2);
    // No die shows 9, so the move after it has no roll behind it, although 10 + 3 = 13 would be
    // right after a 3.
    SendRoll(2, 9);
    SendMove(2, 0, 13, 3);
    // This roll counts. The six that follows comes when the turn already has its roll, which is
    // why the last dice value is still 3 below.
    SendRoll(2, 3);
    SendRoll(2, 6);
    Send(16, Array{2, Byte{6}});
    // After a 3 the pawn on 10 can go to 13 and nowhere else. Here pawn 7 does not exist, 56 is
    // not three steps away, 16 would need the refused six, and a pawn leaves its base for 0 on a
    // six.
    SendMove(2, 7, 13, 3);
    SendMove(2, 0, 56, 3);
    SendMove(2, 0, 16, 6);
    SendMove(2, 1, 0, 3);
    host.Wait(3);
    EXPECT_EQ(PlayerManager::Instance()->Positions(), board);
    EXPECT_EQ(Room().GetLastDiceValue(2), 3);

    // The same move was refused before the roll. That it works now shows that the refusals have
    // not used up the turn.
    SendMove(2, 0, 13, 3);
    AwaitTurnOf(1);
    EXPECT_THAT(Seat(3).Positions(), ElementsAre(13, B, B, B));
}

// AddRival gives the rival account id 1, which is also the local player's. If the payout went by
// account id instead of by who won, the rival's last step, 55 + 1, would pay this process.
TEST_F(ScriptedRival, AWinnerWithTheLocalPlayersAccountIdEarnsThatPlayerNothing) {
    Start();
    StartTurnOn({{1, kAllInBase}, {2, {H, H, H, 55}}}, 2);
    SendRoll(2, 1);
    SendMove(2, 3, H, 1);
    host.Until("You came 2nd", 5);
    host.Wait(1);
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
}

TEST_F(ScriptedRival, OnlyAWinOrAPaidPlaceIsCheeredAndAPaidPlaceShowsItsCoins) {
    Start();
    StartTurnOn({{1, kAllInBase}, {2, {H, H, H, 55}}}, 2);
    SendRoll(2, 1);
    SendMove(2, 3, H, 1);
    host.Until("You came 2nd", 5);
    host.Wait(1);
    EXPECT_FALSE(host.Shows("Trophy") || IsThrowingConfetti() || host.Shows("CoinsWon"));
    host.Tap("Button-Leave");

    host.Until(kPlayOnline, 5);
    host.Wait(1);
    host.Tap(kPlayOnline);
    host.Run(R"(wait 0.6
                tap "Button-Plus"
                tap "Button-Start")");
    // The game has been chosen by hand to press Plus, so this call only adds a fresh client,
    // rival1, and points rival at it.
    Start();
    StartTurnOn({{1, {H, H, H, 55}}, {2, kAllInBase}}, 1);
    Move(1, 1, 3);
    host.Until("You win!", 5);
    host.Wait(1);
    EXPECT_TRUE(host.Shows("Trophy") && IsThrowingConfetti());
    EXPECT_EQ(host.TextOf("CoinsWon"), "+400");
}

TEST_F(ScriptedRival, ATournamentsLastPlaceIsNotCheered) {
    host.Start("ludo", {"player_number=FOUR", "game_type=NORMAL", "ContestId=cup"});
    host.Until([] { return Relay().IsInRoom(); }, 10);
    // A braced list is evaluated from left to right, so the clients join as actors 2, 3 and 4, and
    // rivals[actor - 2] finds the right one below.
    std::vector<engine::RoomClient*> rivals{&AddRival(), &AddRival(), &AddRival()};
    host.Until("Dice 1", 10);
    const wire::IntArray order = Room().GetPlayerTurnOrder();
    ASSERT_THAT(order, ElementsAre(1, 2, 3, 4));
    StartTurnOn({{1, kAllInBase}, {2, {H, H, H, 55}}, {3, {H, H, H, 55}}, {4, {H, H, H, 55}}}, 2);
    for (const int actor : {2, 3, 4}) {
        AwaitTurnOf(actor);
        rival = rivals[actor - 2];
        SendRoll(actor, 1);
        SendMove(actor, 3, H, 1);
    }
    host.Until("You came 4th", 5);
    host.Wait(1);
    EXPECT_FALSE(host.Shows("Trophy") || IsThrowingConfetti() || host.Shows("CoinsWon"));
    EXPECT_THAT(Requests("tournament"), ElementsAre(HasSubstr("/cup/4/")));
}

TEST_F(ScriptedRival, AMoveThatOvertakesTheHandOverIsNotOfferedAgain) {
    Start();
    StartTurnOn({{1, kAllInBase}, {2, {10, B, B, B}}}, 2);
    SendRoll(2, 5);
    host.Wait(2.4);
    SendMove(2, 0, 15, 5);
    // The move follows the roll by 2.4 seconds. The extra second gives any step still pending from
    // the roll its chance to overwrite PawnMove before the state is read.
    host.Wait(1);
    EXPECT_EQ(Room().GetGameState(), GameState::PawnMove);
}

TEST_F(ScriptedRival, AutoPlayThatBeatsATapTakesItsPlace) {
    Start();
    // Seats 1 and 3 start half a lap, 26 tiles, apart, so the rival's 38 is tile 12 for seat 1.
    // With a roll of 2, pawn 0 would go from 10 to 12 and kill it, while pawn 1 goes from 20 to
    // 22.
    StartTurnOn({{1, {10, 20, B, B}}, {2, {38, B, B, B}}}, 1);
    MakeMaster(2);
    Roll(1, 2);
    host.Until([this] { return host.CanTap("Pawn 1-0"); });
    // Account 1's move is held back for three seconds. The autoplay move goes out after two and so
    // arrives first; the last wait runs past the arrival of the tapped move, which must then be
    // ignored.
    host.Services().AddFault({.service = services::Service::Rooms,
                              .name = "17",
                              .kind = services::Fault::Kind::Delay,
                              .delay = std::chrono::seconds(3),
                              .player = "1"});
    host.Tap("Pawn 1-0");
    host.Wait(2);
    SendMove(1, 1, 22, 2, /*isAutoplay=*/true);
    host.Wait(3);
    EXPECT_THAT(Seat(1).Positions(), ElementsAre(10, 22, B, B));
    EXPECT_EQ(Seat(3).Positions()[0], 38) << "the tapped pawn would have killed it";
    EXPECT_EQ(Room().GetPawnPositions(1), Seat(1).Positions());
}

TEST_F(ScriptedRival, ANewMasterCarriesOnFromAnyPointOfATurn) {
    Start();
    // The count says how much of actor 2's turn is over before the role comes back: at 1 the roll
    // has been sent and the move follows later, at 0 both follow. Each pass ends with this process
    // as master, which StartTurnOn needs in the next.
    for (int stepsDone = 0; stepsDone <= 4; ++stepsDone) {
        SCOPED_TRACE(stepsDone);
        StartTurnOn({{1, kAllInBase}, {2, {10, 20, H, H}}}, 2);
        MakeMaster(2);
        // The old master writes nothing, and its last events arrive after the role has moved.
        if (stepsDone >= 1) SendRoll(2, 2);
        if (stepsDone >= 2) SendMove(2, 1, 22, 2);
        if (stepsDone >= 3) host.Wait(2);
        if (stepsDone >= 4) Send(18, Array{2});
        MakeMaster(1);
        Send(14, Array{2, rival->ServerTime()});

        if (stepsDone < 1) SendRoll(2, 2);
        if (stepsDone < 2) SendMove(2, 1, 22, 2);
        host.Until([this] { return host.CanTap("Dice 1"); }, 3);
        EXPECT_THAT(Seat(3).Positions(), ElementsAre(10, 22, H, H));
    }
}

TEST_F(ScriptedRival, ALoneMasterResumesWhereTheRoomSaysTheGameIs) {
    ChooseGame(kPlayOnline, {"Sling"});
    Start();
    rival->LeaveRoom();
    // Without extra-roll tiles for actor 1, the sling is the one thing that can earn another roll
    // here: 17 + 3 = 20 is slung to 22, while 19 + 3 = 22 lands there directly.
    Room().SendExtraDiceIndiceUpdateEvent(1, {});
    // Both moves end on 22, but only the one over the sling on 20 earns another roll.
    for (const auto& [origin, nextActor] : {std::pair{17, 1}, {19, 2}}) {
        StartTurnOn({{1, {origin, B, B, B}}, {2, kAllInBase}}, 1);
        Roll(1, 3);
        host.Until([] { return Seat(1).GetPawn(0)->IsMoving(); });
        host.Step();
        LoseAndRegainConnection(1);
        host.Wait(0.5);
        EXPECT_EQ(Room().GetCurrentTurnPlayerId(), nextActor);
        EXPECT_THAT(Seat(1).Positions(), ElementsAre(22, B, B, B));
        EXPECT_EQ(Seat(1).GetBoardTile(origin)->GetPawnCount(), 0);
    }

    // The room now says that a turn is complete and that actor 1 is next, but no turn start has
    // been sent. The master has to open the dice by itself on coming back.
    Room().SetCurrentTurnPlayerId(1);
    Room().SetGameState(GameState::TurnComplete);
    host.Step();
    LoseAndRegainConnection(1);
    host.Until([this] { return host.CanTap("Dice 1"); }, 1);
}

// Three sixes in a row forfeit the turn. The first two bring pawn 0 out to 0 and on to 6; the
// third, rolled after the reconnection, moves nothing. In actor 1's next turn the count starts
// afresh, so a six brings out pawn 1.
TEST_F(ScriptedRival, SixesSurviveAResyncButNotTheEndOfATurn) {
    Start();
    rival->LeaveRoom();
    Move(1, 6, 0);
    Move(1, 6, 0);
    host.Wait(0.2);
    LoseAndRegainConnection(1);
    Roll(1, 6);
    AwaitTurnOf(2);
    EXPECT_THAT(Seat(1).Positions(), ElementsAre(6, B, B, B));

    Room().SetAutoPlayEnable(2, false);
    Move(1, 6, 1);
    EXPECT_THAT(Seat(1).Positions(), ElementsAre(6, 0, B, B));
    EXPECT_EQ(Room().GetAutoMoveCount(2), 0);
}

TEST_F(ScriptedRival, TheClockCountsFromTheTurnsStampAndClosesTheDiceInItsLastSecond) {
    Start();
    MakeMaster(2);
    // The stamp lies 12.5 seconds back. With the waits, the dice are still open about 14.3 seconds
    // after it and closed at about 14.7.
    Send(14, Array{1, rival->ServerTime() - 12'500});
    EXPECT_NEAR(Seat(1).playerTimer->countDownClock->fillAmount, 0.2f, 0.02f);
    host.Wait(1.7);
    EXPECT_TRUE(host.CanTap("Dice 1"));
    host.Wait(0.4);
    EXPECT_FALSE(host.CanTap("Dice 1"));
    host.Wait(2);
    EXPECT_THAT(EventsFrom("1", 15), IsEmpty()) << "only the master rolls for the absent";
}

TEST_F(ScriptedRival, ASlowMasterHandsOverToAFasterClientAfterTenSecondsInARow) {
    Start();
    rival->SetPlayerProperties({{"ping", 20}});
    // The two slow spells add up to 18 seconds, but the quick one between them starts the count
    // again, so the role moves only when the second spell passes ten.
    host.Run("latency 250\nwait 9\nlatency 0\nwait 2\nlatency 250\nwait 9");
    EXPECT_TRUE(Relay().IsMasterClient());
    host.Until([this] { return rival->IsMaster(); }, 4);
}

TEST_F(ScriptedRival, ThreePlayersAreLaidOutByTurnOrderWhateverTheirIds) {
    ChooseGame("Button-PlayWithFriends");
    // This client uses up actor number 2 and leaves for good, so the next two are 3 and 4. In the
    // order 4, 1, 3 the local player is followed by 3, at seat 2, and then by 4, at seat 4.
    AddRival().LeaveRoom(/*keepSeat=*/false);
    rival = &AddRival();
    AddRival();
    Room().SetupInitialRoomProperties();
    Relay().SetRoomProperties({{GlobalConstants::TurnOrderStr, wire::IntArray{4, 1, 3}}});
    Room().SendMatchMakingDoneEvent();
    host.Until("Dice 1", 2);
    EXPECT_EQ(Seat(2).PlayerId(), 3);
    EXPECT_FALSE(host.Shows("Dice 3"));
    EXPECT_EQ(Seat(4).PlayerId(), 4);
}

TEST_F(ScriptedRival, ARefusedPlayerRecordIsToldOnceWithItsReasonAndLeavesAWayOut) {
    ChooseGame("Button-PlayWithFriends");
    AddRival();
    Room().SetupInitialRoomProperties();
    wire::Bytes record = networking::PlayerInfo("Sam", 2, 7, "", 1, 1).ToBytes();
    const std::string_view name = "Sam";
    // One byte of the name is replaced, so every length in the record still fits and only the text
    // is wrong. 0xC0 can begin nothing but an overlong UTF-8 sequence.
    std::ranges::search(record, name).begin()[1] = 0xC0;
    Relay().SetRoomProperties({{"pinfo_2", record}});
    Room().SendMatchMakingDoneEvent();
    host.Until("Button-Menu", 2);
    EXPECT_TRUE(host.log.Contains("The game cannot start"));
    EXPECT_EQ(Room().GetAllPlayers().at(1), nullptr);
    EXPECT_EQ(Room().GetPlayerInfo(2), nullptr);
    EXPECT_THAT(Refusals(),
                ElementsAre("The player record pinfo_2 is refused: a member's text is not valid UTF-8: "
                            "its byte 2 begins a character in more bytes than it needs"));

    Relay().SetRoomProperties({{"pinfo_2", wire::Bytes{0, 1, 2}}});
    host.Wait(0.1);
    EXPECT_EQ(Room().GetPlayerInfo(2), nullptr);
    // The second read is deliberate: the same bad record must not be reported again, so the total
    // stays at two.
    EXPECT_EQ(Room().GetPlayerInfo(2), nullptr);
    EXPECT_THAT(Refusals(), SizeIs(2));
    EXPECT_THAT(Refusals().back(), HasSubstr("pinfo_2 is refused: the data ends too early"));
    host.Run("monkey 3");
}

TEST_F(ScriptedRival, ARefusedSnapshotFromTheMasterIsToldOnceAndChangesNothing) {
    Start();
    const BoardPositions board{{1, {4, B, B, B}}, {2, {10, B, B, B}}};
    StartTurnOn(board, 1);
    // The role changes hands after StartTurnOn, which needs this process as master, and before the
    // snapshots, so that they are judged by their content and not by their sender.
    MakeMaster(2);
    ReSyncStateData snapshot = Room().GetReSyncStateData();
    snapshot.PlayerDiceValues[2] = 9;
    for (int time = 0; time < 3; ++time) Send(23, Array{2, snapshot.ToBytes()});
    EXPECT_THAT(Refusals(),
                ElementsAre(HasSubstr("The snapshot from player 2 is refused: its seats do not match")));
    Send(23, Array{2, wire::Bytes{1}});
    EXPECT_THAT(Refusals(), ElementsAre(HasSubstr("its seats"), HasSubstr("the data ends too early")));
    host.Wait(1);
    EXPECT_EQ(PlayerManager::Instance()->Positions(), board);
}

TEST_F(ScriptedRival, ATournamentIsLeftOnlyOnceTheRoomHasHeard) {
    host.Start("ludo", {"player_number=TWO", "game_type=NORMAL"});
    Start();
    host.Run("latency 400");
    host.Back();
    host.TapWhenReady("Button-Yes");
    host.Until([this] { return host.QuitCount() > 0; }, 4);
    EXPECT_THAT(EventsFrom("1", 21), ElementsAre(HasSubstr("[1,0]")));
    EXPECT_THAT(Requests("/Room/LeaveRoom"), SizeIs(1));
}

TEST_F(ScriptedRival, ATournamentGameThatCannotBeRejoinedGoesBackToTheHost) {
    host.Start("ludo", {"player_number=TWO", "game_type=NORMAL"});
    Start();
    host.Services().Stop(services::Service::Rooms);
    host.Services().Start(services::Service::Rooms);
    host.TapWhenReady("Button-Retry", 8);
    host.Until("The game could not be rejoined", 10);
    EXPECT_EQ(host.QuitCount(), 0);
    host.Until([this] { return host.QuitCount() == 1; }, 12);
    EXPECT_FALSE(host.log.Contains("inactivity"));
}

TEST_F(ScriptedRival, ATournamentSeatThatRunsOutWhileNobodyTapsGoesBackToTheHost) {
    host.Start("ludo", {"player_number=TWO", "game_type=NORMAL"});
    Start();
    host.Services().Stop(services::Service::Rooms);
    host.Services().Start(services::Service::Rooms);
    host.Until("your seat is gone", 65);
    EXPECT_EQ(host.QuitCount(), 0);
    host.Until([this] { return host.QuitCount() == 1; }, 12);
}

TEST_F(ScriptedRival, AWinByForfeitIsPaidToAPlayerWhoLeavesBeforeTheFinishWindow) {
    Start();
    host.Back();
    // The question is already open when the rival gives up, so the win arrives while the player is
    // on the way out.
    host.Wait(0.5);
    Send(21, Array{2, Byte{0}});
    host.Tap("Button-Yes");
    host.Until("MainMenuScreen", 2);
    host.Wait(2);
    EXPECT_THAT(Requests("add-coins"), ElementsAre("/api/ludo-fees/add-coins/1/1/1"));
}

TEST_F(ScriptedRival, ASearchThatBeginsBeforeTheLastRoomHasLetGoFindsANewOne) {
    Start();
    StartTurnOn({{1, {H, H, H, 55}}, {2, kAllInBase}}, 1);
    Move(1, 1, 3);
    host.Until("GameFinishWindow", 3);
    const std::string lastRoom = Relay().RoomName();
    host.Run(R"(wait 1
                latency 1500
                tap "Button-Replay"
                wait 0.6
                tap "Button-Start")");
    rival->SetPlayerProperties({{"ping", 40}});
    // Being in a room is not enough, because with this latency the old one may not have let go
    // yet; the name has to differ as well.
    host.Until([&] { return Relay().IsInRoom() && Relay().RoomName() != lastRoom; }, 15);
    EXPECT_FALSE(host.Shows("Mallory"));
    EXPECT_TRUE(host.CanTap("Button-Exit"));
}

TEST_F(ScriptedRival, ATablePausedByUnansweredPingsHoldsNobodyUpAndKeepsOfferingTheWayBack) {
    Start();
    StartTurnOn({{1, kAllInBase}, {2, kAllInBase}}, 1);
    host.Run("latency 1100");
    host.Until("ReconnectionPanel", 9);
    host.Run("latency 0");
    host.Wait(3);
    ASSERT_TRUE(Relay().IsInRoom());
    // The connection works again but the table is still paused, so a role handed to this process
    // has to go back to the rival.
    MakeMaster(1);
    host.Wait(0.2);
    EXPECT_TRUE(rival->IsMaster());

    host.Tap("Button-Exit");
    host.Until("Button-No", 1);
    // The connection's card steps aside for the question, and comes back with No.
    host.Wait(0.5);
    EXPECT_FALSE(host.Shows("Button-Retry"));
    host.Tap("Button-No");
    host.TapWhenReady("Button-Retry", 1);
    host.Until([this] { return host.CanTap("Dice 1"); }, 1);
}

TEST_F(ScriptedRival, ANewConfigurationGivesUpTheRoomOfTheRunningGame) {
    Start();
    host.Configure("ludo");
    host.Until([this] { return rival->IsMaster(); }, 2);
    host.Until([] { return !Relay().IsConnected(); }, 2);
}

TEST_F(ScriptedRival, TheConnectionTestSceneGathersThreeAndOpensTheTable) {
    host.Start("ludo", {"SceneName=LudoConnectionTest"});
    host.TapWhenReady("Button-Connect");
    host.Run("key L");
    EXPECT_TRUE(host.log.Contains("turn time 15 , game mode 2, game type 1"));

    engine::RoomClient& first = AddRival();
    EXPECT_EQ(host.TextOf("Slot 2"), "<b>Mallory</b>");
    first.LeaveRoom(/*keepSeat=*/false);
    host.Wait(0.1);
    EXPECT_EQ(host.TextOf("Slot 2"), "Loading");
    AddRival();
    AddRival();
    host.Until("Dice 1", 2);
}

}  // namespace
}  // namespace qo::ludo::testing_support
