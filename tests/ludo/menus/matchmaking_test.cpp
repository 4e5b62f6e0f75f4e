/*
 * Takes the player through finding opponents online, in private rooms and for tournaments, and
 * checks who gets a seat, when the game starts and what is charged. The game under test runs in
 * the host, while rivals are plain room clients that join, leave or act as master on command. Most
 * tests open the menu, enter a room, let time pass or disturb the room, and then look at the turn
 * order and at the fee requests in the journal.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"
#include "ludo/shell/scene_handler.h"
#include "tests/ludo/menus/menus_test.h"

namespace qo::ludo {
namespace {

using engine::RoomClient;
using wire::IntArray;

const std::string kBotsAdded = "11";
const std::string kMatchMade = "10";
const std::vector<std::string> kTournament{"player_number=TWO", "game_type=NORMAL", "ContestId=cup"};
const std::string kLastPlace = "/api/contests/tournament/1/cup/4/1";

// These are the properties by which a search and a room are matched: seats, fee and the row of the
// fee table. The last one is 1 for a normal game, and a sling room has 2.
wire::Table Terms(int players, int fee, int row) {
    return {{"plyc", players}, {"pc", fee}, {"pi", row}, {"rt", 1}};
}

/// The other players are bare room clients, which do exactly what a test tells them.
class Matchmaking : public MenusTest {
protected:
    static networking::RelayManager& Relay() { return *networking::RelayManager::Instance(); }
    static networking::RelayGameplayManager& Room() { return *networking::RelayGameplayManager::Instance(); }
    static constexpr auto IsAtTable = [] { return SceneHandler::Instance()->IsShowingGame(); };

    RoomClient& Connect(const std::string& name) {
        RoomClient& client = rivals.emplace_back();
        // Listening starts before the connection, so the name is set as soon as the client is in a
        // room. Join relies on this, since it waits for the name to appear on screen.
        client.JoinedRoom.Listen([&client, name] { client.SetPlayerProperties({{"name", name}}); });
        client.Connect({.applicationId = "movra.ludo", .label = name, .identity = name});
        host.Until([&client] { return client.IsConnected(); }, 5);
        return client;
    }
    RoomClient& Join(const std::string& name) {
        RoomClient& client = Connect(name);
        client.JoinRoom(Relay().RoomName());
        host.Until(name, 5);
        return client;
    }
    RoomClient& Host(const std::string& room, int seats, wire::Table terms) {
        RoomClient& client = Connect("Hosting");
        client.CreateRoom(room, {.maxPlayers = seats,
                                 .playerTtlMilliseconds = 60000,
                                 .properties = std::move(terms),
                                 .lobbyKeys = {"plyc", "pc", "pi", "rt"}});
        host.Until([&client] { return client.IsInRoom(); }, 5);
        return client;
    }
    void Search(const char* playerCount) {
        Press({"Button-PlayOnline", playerCount});
        host.Tap("Button-Start");
        host.Until([] { return Relay().IsInRoom(); }, 5);
    }
    void EnterCode(const std::string& code) {
        Press({"Button-PlayWithFriends", "Toggle-Join"});
        Type("Input-RoomCode", code);
        Press({"Button-Start"});
    }
    template <class Condition>
    double SecondsUntil(const Condition& condition) {
        const double start = engine::Time::Now();
        host.Until(condition, 30);
        return engine::Time::Now() - start;
    }
    /// The fee rows that the player has been charged for.
    std::vector<std::string> Charges() {
        // Requests still under way have to reach the journal before it is read, or a charge could
        // be missed. What follows the path in an entry is the row.
        Settle();
        constexpr std::string_view kPath = "/api/ludo-fees/deduct-coins/1/";
        std::vector<std::string> rows;
        for (const auto& entry : host.Services().GetJournal().Entries()) {
            if (entry.name.starts_with(kPath)) rows.push_back(entry.name.substr(kPath.size()));
        }
        return rows;
    }

    // A deque keeps its elements in place when it grows. The listeners and the references that
    // Connect returns would dangle with a vector.
    std::deque<RoomClient> rivals;
};

TEST_F(Matchmaking, ALonePlayerGetsBotsAndPaysTheChosenRowOnce) {
    // Tables that arrive in the middle of it must not change the row.
    Delay("/api/ludo-fees", 5);
    OpenMenu();
    Search("Toggle-4Players");
    // The room is made with the fee and row known at this moment, and the tables that arrive later
    // must leave the charge at row 10.
    EXPECT_EQ(*Relay().GetRoomCustomProperties(), Terms(4, 100, 10));
    const double joinedAt = engine::Time::Now();
    AwaitDelayedFees();

    host.Until([] { return !Room().GetAllBotsId().empty(); }, 30);
    // Bots come 19 seconds after the player joined, and the table is shown about 1.5 seconds
    // later. The room is closed by then, so nobody can arrive after the seats are given out.
    EXPECT_NEAR(engine::Time::Now() - joinedAt, 19, 0.1);
    EXPECT_FALSE(Relay().CurrentRoom()->open);
    EXPECT_NEAR(SecondsUntil(IsAtTable), 1.5, 0.15);
    EXPECT_THAT(Room().GetPlayerTurnOrder(), ElementsAre(1, -100, -101, -102));
    EXPECT_THAT(Charges(), ElementsAre("10"));
    EXPECT_EQ(Backend().Balance(1), 4900);
    EXPECT_THAT(Last("/Room/Mute_UnMute"), HasSubstr(R"("isMute":true)"));
}

TEST_F(Matchmaking, AFullRoomStartsAfterTwoSecondsAndARepeatedStartChargesNothingMore) {
    OpenMenu();
    Search("Toggle-2Players");
    EXPECT_TRUE(host.CanTap("Button-Exit"));
    // Join waits for the name exactly as written, so the markup in it has to be shown as plain
    // text.
    Join("<b>Rival");
    EXPECT_FALSE(host.CanTap("Button-Exit"));
    EXPECT_NEAR(SecondsUntil([this] { return Count(kMatchMade) == 1; }), 2, 0.15);
    // The start is announced three times in all, yet the fee of row 1 is taken once.
    Room().SendMatchMakingDoneEvent();
    Room().SendMatchMakingDoneEvent();
    EXPECT_THAT(Charges(), ElementsAre("1"));
    EXPECT_THAT(Room().GetPlayerTurnOrder(), ElementsAre(1, 2));
    EXPECT_EQ(Count(kBotsAdded), 0);
}

TEST_F(Matchmaking, ASeatLeftJustBeforeTheStartGoesToABot) {
    OpenMenu();
    Search("Toggle-2Players");
    Join("Fickle").LeaveRoom();
    // Four seconds is far less than the 19 of a player who waits alone, so the start goes on
    // although the rival has left.
    host.Until(IsAtTable, 4);
    EXPECT_THAT(Room().GetPlayerTurnOrder(), ElementsAre(1, -100));
}

TEST_F(Matchmaking, AnArrivalBuysTwoSecondsAndALeaverAmongTheBotsIsReplaced) {
    OpenMenu();
    Search("Toggle-4Players");
    const double joinedAt = engine::Time::Now();
    RoomClient& rival = Join("Fickle");
    host.Until([] { return Room().GetAllBotsId().size() == 2; }, 30);
    // The usual 19 seconds and 2 more for the arrival. Two bots fill the four seats, and a third
    // comes when the rival leaves.
    EXPECT_NEAR(engine::Time::Now() - joinedAt, 21, 0.1);
    rival.LeaveRoom();
    host.Until(IsAtTable, 4);
    EXPECT_THAT(Room().GetPlayerTurnOrder(), ElementsAre(1, -100, -101, -102));
}

TEST_F(Matchmaking, WhoeverBecomesMasterAfterTheCountdownStartsTheGame) {
    OpenMenu();
    RoomClient& master = Host("stalled", 2, Terms(2, 100, 1));
    Search("Toggle-2Players");
    // The countdown of 19 seconds has run out, but only the master may start the game, and this
    // master does nothing. The player takes over when it leaves, and keeps id 2 from joining
    // second.
    host.Wait(22);
    EXPECT_EQ(Count(kBotsAdded) + Count(kMatchMade), 0);
    master.LeaveRoom();
    host.Until(IsAtTable, 3);
    EXPECT_THAT(Room().GetPlayerTurnOrder(), ElementsAre(2, -100));
    EXPECT_THAT(Charges(), ElementsAre("1"));
}

TEST_F(Matchmaking, APlayerLeftOutOfTheGamePaysNothing) {
    OpenMenu();
    RoomClient& master = Host("hasty", 4, Terms(4, 100, 10));
    Search("Toggle-4Players");
    // The player joined second and has id 2, which is not in this turn order. The start that
    // follows must end in an error and not in a charge.
    master.SetRoomProperties({{"trno", IntArray{1, -100, -101, -102}}});
    master.RaiseEvent(10);
    host.Until("Network Error", 2);
    EXPECT_THAT(Charges(), IsEmpty());
    Press({"Button-Back", "Button-PlayOnline"});
}

TEST_F(Matchmaking, EveryInterruptionLeadsToTheMenuUnpaid) {
    OpenMenu();
    Host("dearer", 2, Terms(2, 200, 2));
    const std::function<void()> interruptions[] = {
        [this] { host.Away(1); },
        [this] { host.Run("network off\nwait 0.2\nnetwork on"); },
        [this] { host.Services().CutConnection(Service::Rooms, "1"); },
    };
    for (const auto& interrupt : interruptions) {
        Search("Toggle-2Players");
        // The open room costs 200 and the search is for the cheaper fee, so the player must not be
        // put there.
        EXPECT_NE(Relay().RoomName(), "dearer");
        interrupt();
        host.Until("Network Error", 2);
        Back();
        EXPECT_FALSE(Relay().IsConnected());
    }
    Search("Toggle-2Players");
    Press({"Button-Exit"});
    // Longer than the countdown, so a timer that outlived the exit would show itself here.
    host.Wait(21);
    EXPECT_TRUE(host.Shows("MainMenuScreen"));
    EXPECT_THAT(Charges(), IsEmpty());
}

TEST_F(Matchmaking, APrivateRoomStartsWithThoseWhoAreStillThere) {
    OpenMenu();
    Press({"Button-PlayWithFriends", "Button-Plus", "Button-Start", "Button-Share"});
    const std::string code = host.TextOf("RoomCode");
    EXPECT_THAT(code, testing::MatchesRegex("[1-9][0-9]{4}"));
    EXPECT_THAT(host.Calls("share"), ElementsAre(HasSubstr("To Start game enter Room code " + code)));
    EXPECT_EQ(host.TextOf("Terms"), "Normal game. Win 400 tokens. Pay 200");
    EXPECT_FALSE(host.CanTap("Button-Start"));

    RoomClient& early = Join("Early");
    EXPECT_TRUE(host.CanTap("Button-Start"));
    early.LeaveRoom();
    Settle();
    EXPECT_FALSE(host.CanTap("Button-Start") || host.Shows("Early"));

    Join("Late");
    Press({"Button-Start"});
    // The game takes its size from those present at the start. Row 2 is the fee of 200 for two
    // players, so the friend who left has no effect on it.
    EXPECT_EQ(Session().gameTypeData.playerCount, utilityScripts::PlayerCount::TwoPlayer);
    EXPECT_THAT(Charges(), ElementsAre("2"));
}

TEST_F(Matchmaking, AFriendPlaysByTheRoomsTermsAndCanComeBack) {
    OpenMenu();
    RoomClient& master = Host("24680", 4, {{"pc", 300}, {"pi", 12}, {"rt", 2}});
    Press({"Button-PlayWithFriends", "Toggle-Join", "Button-Start"});
    EXPECT_TRUE(host.Shows("Please enter the room code"));
    host.Wait(2);
    EXPECT_FALSE(host.Shows("Please enter the room code"));
    Back();
    EnterCode("13579");
    EXPECT_TRUE(host.Shows("Room code is invalid."));
    Back();

    EnterCode("24680");
    Back();
    EnterCode("24680");
    EXPECT_EQ(host.TextOf("Terms"), "Sling game. Win 600 tokens. Pay 300");
    EXPECT_TRUE(host.Shows("Hosting"));
    EXPECT_FALSE(host.CanTap("Button-Start"));
    // The master changes the row to 1 at the last moment, but the player pays row 12, the one
    // whose terms were on screen.
    master.SetRoomProperties({{"trno", IntArray{1, 2}}, {"pi", 1}});
    master.RaiseEvent(10);
    EXPECT_THAT(Charges(), ElementsAre("12"));
}

TEST_F(Matchmaking, ACodeThatIsInUseIsDrawnAgain) {
    OpenMenu();
    Press({"Button-PlayWithFriends"});
    // Sparkles and the like draw nothing by now, so the next draw is the code.
    host.Wait(1);
    // The draw is made on a copy of the random source, so the game's own source does not advance
    // and will draw this same code next.
    const std::string taken = std::to_string(engine::RandomSource(engine::Random()).Range(10000, 99999));
    Host(taken, 4, {});
    Press({"Button-Start"});
    // One creation by the rival, one by the player that fails on the taken code, and one with a
    // new code.
    EXPECT_EQ(Count("create"), 3);
    EXPECT_NE(host.TextOf("RoomCode"), taken);
    EXPECT_TRUE(Relay().IsMasterClient());
}

TEST_F(Matchmaking, ATournamentWaitsForTheFeeTablesAndChargesNothing) {
    Backend().SetCannedReply("/api/ludo-fees", 200, R"({"status":true,"data":[{"id":4,"type":"TWO"}]})");
    Delay("/api/ludo-fees", 2);
    host.Start("ludo", kTournament);
    host.Until("GameLoadingScreen", 1);
    Settle();
    AwaitDelayedFees();
    host.Until([] { return Relay().IsInRoom(); }, 1);
    // The row comes from the delayed reply, so the search must have waited for it. The fee is 0
    // because a tournament entry is not charged here.
    EXPECT_EQ(*Relay().GetRoomCustomProperties(), Terms(2, 0, 4));
    Join("Entrant");
    host.Until(IsAtTable, 3);
    EXPECT_THAT(Charges(), IsEmpty());
}

TEST_F(Matchmaking, LeavingATournamentReportsTheLastPlaceAndQuitsWhateverTheAnswer) {
    // The first two cases send the report, and in the second the backend fails it. In the third
    // the win amount counts as added already, so nothing is sent. That makes two reports for three
    // exits, and the app quits each time.
    const std::function<void()> answers[] = {
        [] {},
        [this] {
            host.Services().AddFault({Service::Backend, kLastPlace});
        },
        [] { Wallet().IsAddedWinAmount = true; },
    };
    for (const auto& prepare : answers) {
        host.Start("ludo", kTournament);
        Settle();
        prepare();
        Press({"Button-Exit"});
        EXPECT_EQ(host.QuitCount(), 1);
        EXPECT_FALSE(host.Shows("MainMenuScreen"));
    }
    EXPECT_EQ(Count(kLastPlace), 2);
}

TEST_F(Matchmaking, AnEarlierEntrysResultDoesNotSilenceTheNextOnes) {
    host.Start("ludo", kTournament);
    Press({"Button-Exit"});
    // A new entry reaches the same running game without a fresh start, so what the first exit left
    // behind must not hold back the second report.
    host.Configure("ludo", kTournament);
    Press({"Button-Exit"});
    EXPECT_EQ(Count(kLastPlace), 2);
}

}  // namespace
}  // namespace qo::ludo
