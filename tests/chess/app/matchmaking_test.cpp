/*
 * Drives the app's menus by button name, from the search for an opponent to the first moves, and
 * checks the room, the screen and the coins charged. The app under test is the host; the other
 * side is a Puppet that acts in the room directly, or in one test a second app. If nobody joins
 * within about nine seconds of a search, a bot takes the seat, and several tests have a player
 * come or go around that moment. Search and JoinByCode both start from the main menu.
 */
#include <nlohmann/json.hpp>

#include "chess/app/matchmaking/matchmaking_ui.h"
#include "chess/app/net/relay_gameplay_manager.h"
#include "chess/app/net/relay_manager.h"
#include "chess/app/session/global_constants.h"
#include "engine/core/random.h"
#include "tests/chess/game/chess_test.h"
#include "tests/chess/game/puppet.h"

namespace chess_tests {
namespace {

using Networking::Relay;
using services::Service;
using wire::IntArray;

class MatchmakingTest : public ChessTest {
protected:
    MatchmakingTest() { Start(); }

    // Returns as soon as the host is in a room, before an opponent is found; the wait for the bot
    // counts from about here.
    void Search(std::string_view mode = "Blitz") {
        Press(fmt::format("PlayOnline-Button {} Next-Button", mode));
        host.Until([] { return Relay().IsInRoom(); }, 2);
    }

    void JoinByCode(std::string_view code) {
        Press("PlayAFriend-Button Join ModeNext-Button RoomCode-Field");
        host.Run(fmt::format("type \"{}\"", code));
        Press("JoinNext-Button");
    }

    // Call it only while the host is in a room, whose properties it dereferences.
    static IntArray Property(std::string_view key) {
        return wire::FindOr<IntArray>(*Relay().GetRoomCustomProperties(), key);
    }

    // Each emplace destroys the puppet before it, so a test can have a fresh opponent per round.
    std::optional<Puppet> opponent;
};

// No games played must count as easy, with no division by zero. The other rows sit near the edges:
// 40 percent is still easy, 50 and 70 are medium, 80 is hard.
TEST(BotTest, ItsStrengthFollowsTheWinRate) {
    using enum GameDifficulty;
    for (const auto& [played, won, level] :
         {std::tuple{0, 0, Easy}, {10, 4, Easy}, {10, 5, Medium}, {10, 7, Medium}, {10, 8, Hard}}) {
        EXPECT_EQ(MatchmakingUI::DifficultyFor(played, won), level) << won << " of " << played;
    }
}

TEST_F(MatchmakingTest, ABotTakesTheEmptySeatAndPlaysWithAClockInBothModes) {
    for (const char* mode : {"Blitz", "Normal"}) {
        SCOPED_TRACE(mode);
        // Otherwise the second round would also count the first round's messages and wallet calls.
        host.Services().GetJournal().Clear();
        Search(mode);
        // The bot must be announced between 8.8 and 9.3 seconds after the search: nothing is sent
        // yet here, and half a second later event 11 carries the bot's number, -100.
        host.Wait(8.8);
        EXPECT_THAT(host.Sent("11"), IsEmpty());
        host.Wait(0.5);
        EXPECT_EQ(host.Sent("11").at(0).Data(), nlohmann::json({-100}));
        EXPECT_THAT(host.Sent("10"), IsEmpty());
        host.Until("Pause-Button", 0.6);

        EXPECT_EQ(Property("st"), (IntArray{1, 0, -100, 0}));
        EXPECT_EQ(Property("trno"), (IntArray{1, -100}));
        EXPECT_EQ(Property("pw_-100"), (IntArray{-1, -1, -1, -1}));
        const auto players = Networking::RelayGameplayManager::Instance()->GetAllPlayers();
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[1].PlayerType, Room::PlayerType::Bot);
        EXPECT_THAT(GlobalConstants::guestNames, ::testing::Contains(host.TextOf("BlackName")));

        host.Wait(3.5);
        // The prefix leaves out the last digit, so any time from 1:50 to 1:59 passes.
        EXPECT_THAT(host.TextOf("WhiteClock"), ::testing::StartsWith("0 1 : 5"));
        Press("e2 e4");
        AwaitTurn(ChessColor::White);
        Mate();
        EXPECT_THAT(WalletCalls(), ElementsAre("/api/chess/deduct-coins/1/1", "/api/chess/add-coins/1/1/1"));
        Press("Okay-Button");
    }
    EXPECT_EQ(host.TextOf("Coins"), "5200");
}

TEST_F(MatchmakingTest, AnOpponentWhoLeavesBeforeTheMatchCostsNothing) {
    for (const bool isMaster : {false, true}) {
        SCOPED_TRACE(isMaster ? "the master leaves" : "the joiner leaves");
        host.Services().GetJournal().Clear();
        opponent.emplace(host);
        // Who enters first is master: the puppet makes the room before the search finds it, or
        // joins the one the search has made.
        if (isMaster) opponent->Create();
        Search();
        if (!isMaster) opponent->Join();
        host.Until(Puppet::kName, 1);
        opponent->Leave();
        host.Wait(5);
        EXPECT_FALSE(host.Shows(Puppet::kName));
        EXPECT_TRUE(Relay().CurrentRoom()->open);
        EXPECT_THAT(WalletCalls(), IsEmpty());

        AwaitGameScreen();
        EXPECT_TRUE(Session().isOfflineGame);
        // The leaver's seat runs out during the bot's game.
        host.Wait(55);
        EXPECT_FALSE(host.Shows(kForfeit));
        Press("Pause-Button Leave-Button");
        // Only the stake is taken: the leaver's seat running out has not been paid out as a win.
        EXPECT_THAT(WalletCalls(), ElementsAre("/api/chess/deduct-coins/1/1"));
    }
}

TEST_F(MatchmakingTest, OnlyTheMasterMakesTheMatch) {
    Search();
    opponent.emplace(host).Join();
    // The puppet joined second and is not the master, so none of these events may start the game,
    // not even 11 with the bot's number, which the host itself sends when it seats a bot, or 11
    // with a payload of the wrong type.
    opponent->Raise(11, IntArray{-100});
    opponent->Raise(11, "bots");
    opponent->Raise(14);
    opponent->Raise(10);
    EXPECT_FALSE(Session().isGameStarted);
    AwaitGameScreen();
    EXPECT_FALSE(Session().isOfflineGame);
    EXPECT_EQ(Property("trno"), (IntArray{1, 2}));
}

TEST_F(MatchmakingTest, SomeoneWhoSlipsInAsTheBotIsSeatedGetsTheGame) {
    Search();
    // Closing the room takes a second longer, which keeps it open after the host has settled on a
    // bot, and the puppet joins in that gap.
    host.Services().AddFault({.service = Service::Rooms,
                              .name = "setOpen",
                              .kind = services::Fault::Kind::Delay,
                              .delay = std::chrono::seconds(1)});
    host.Until([] { return Session().isOfflineGame; }, 10);
    opponent.emplace(host).Join();
    AwaitGameScreen();
    EXPECT_EQ(host.TextOf("BlackName"), Puppet::kName);
    EXPECT_EQ(Property("trno"), (IntArray{1, 2}));
    Press("e2 e4");
    opponent->Move("e7", "e5");
    EXPECT_EQ(Manager()->TurnCount, 2);
}

TEST_F(MatchmakingTest, BackingOutDuringTheBotsRevealLeavesTheRoomAndNoTrace) {
    Search();
    host.Until([] { return Session().isOfflineGame; }, 10);
    // Five frames in, the bot has been chosen but no coins have been taken, so backing out must
    // cost nothing.
    host.Step(5);
    host.Back();
    host.Wait(2);
    EXPECT_FALSE(Relay().IsConnected());
    EXPECT_THAT(WalletCalls(), IsEmpty());

    Press("Next-Button");
    host.Wait(0.5);
    opponent.emplace(host).Join();
    AwaitGameScreen();
    // The offline game of the first search must not carry over to the second, which a real player
    // has joined.
    EXPECT_TRUE(host.Find<NetworkChessGameManager>());
}

TEST_F(MatchmakingTest, ARoomServiceThatIsDownIsReported) {
    host.Services().Stop(Service::Rooms);
    for (const char* way :
         {"PlayOnline-Button Next-Button", "PlayAFriend-Button ModeNext-Button MatchNext-Button"}) {
        Press(way);
        host.Until(kDisconnected, 2);
        Press("Okay-Button");
    }
    EXPECT_TRUE(host.CanTap("Practice-Button"));
}

TEST_F(MatchmakingTest, FriendsMeetByCodeAndBothPayTheHostsRow) {
    // Going back from a later panel must keep the kind of game.
    Press("PlayAFriend-Button ModeNext-Button");
    host.Back();
    host.Wait(0.6);
    Press("ModeNext-Button IncrementBet-Button MatchNext-Button CopyCode-Button");
    host.Step(2);
    const std::string code = host.TextOf("RoomCode");
    EXPECT_THAT(code, ::testing::MatchesRegex("[1-9][0-9]{4}"));
    EXPECT_TRUE(host.Shows("The game starts when your friend is in"));
    EXPECT_THAT(host.Calls("share"),
                ElementsAre(::testing::HasSubstr("To Start game enter Room code " + code)));

    support::Peer& guest = host.AddPeer(2, "chess");
    host.Run(guest, fmt::format(R"(wait 0.5
        tap "PlayAFriend-Button"
        wait 0.5
        tap "Join"
        tap "ModeNext-Button"
        wait 0.6
        tap "RoomCode-Field"
        type "{}"
        tap "JoinNext-Button"
        until "Pause-Button" 5
        until "{}" 1
        wait 0.5)",
                                code, Session().playerName));
    EXPECT_EQ(host.TextOf("BlackName"), services::LocalAccountByNumber(2).name);
    EXPECT_THAT(host.Sent("/api/players/get-avatar/2"), ::testing::Not(::testing::IsEmpty()));
    EXPECT_NE(host.TextOf("WhiteClock"), "0 5 : 0 0");
    // The path ends in the player and the bet row: both pay row 2, which the host chose with one
    // increment. Two apps make these calls, so their order is left open.
    EXPECT_THAT(WalletCalls(), ::testing::UnorderedElementsAre("/api/chess/deduct-coins/1/2",
                                                               "/api/chess/deduct-coins/2/2"));

    // The guest vanishes without leaving, so the host wins only once its absence has lasted too
    // long.
    guest.Kill();
    host.Until(kForfeit, 15);
    host.Wait(0.5);
    EXPECT_EQ(Balance(1), 5200);
}

TEST_F(MatchmakingTest, TheHostsRoomSaysWhetherTheFriendIsInAndTheFirstTurnWaitsForTheBoard) {
    constexpr const char* kWaiting = "The game starts when your friend is in";
    Press("PlayAFriend-Button ModeNext-Button MatchNext-Button");
    host.Until([] { return Relay().IsInRoom(); }, 2);
    const std::string code = host.TextOf("RoomCode");

    opponent.emplace(host).Join(code);
    EXPECT_TRUE(host.Shows("Your friend is in"));
    EXPECT_FALSE(host.Shows(kWaiting));
    // Giving up the seat frees it at once, so the waiting text returns without delay.
    opponent->Send(Puppet::Request::Leave, /*keepSeat=*/false);
    EXPECT_TRUE(host.Shows(kWaiting));
    EXPECT_FALSE(host.Shows("Your friend is in"));

    opponent.emplace(host).Join(code, 3);
    bool hasGameBegun = false;
    for (int frame = 0; !host.Shows("Pause-Button"); ++frame) {
        ASSERT_LT(frame, 3 * 60);
        ASSERT_TRUE(host.Shows("Your friend is in"));
        ASSERT_FALSE(host.Shows("Player's Turn"));
        // Notes whether the game had begun on any frame while the room was still shown.
        hasGameBegun |= host.Find<NetworkChessGameManager>()->GameStarted;
        host.Step();
    }
    // The handshake had started the game while the room was still on the screen.
    EXPECT_TRUE(hasGameBegun);
    host.Step(2);
    EXPECT_TRUE(host.Shows("White Player's Turn"));
}

TEST_F(MatchmakingTest, AnEmptyOrWrongCodeIsRefused) {
    Press("PlayAFriend-Button Join ModeNext-Button JoinNext-Button");
    EXPECT_TRUE(host.Shows("Please enter the room code"));
    host.Back();
    host.Back();
    JoinByCode("11111");
    // The refusal must come between 29.5 and 31 seconds, and until then the screen keeps saying
    // that it is joining.
    host.Wait(29.5);
    EXPECT_TRUE(host.Shows("Joining room 11111..."));
    EXPECT_FALSE(host.Shows("The game starts when your friend is in"));
    EXPECT_FALSE(host.Shows("Room Code Invalid!"));
    host.Until("Room Code Invalid!", 1.5);
    EXPECT_FALSE(host.Shows("Joining room"));
    Press("Okay-Button");
    EXPECT_TRUE(host.CanTap("Practice-Button"));
}

TEST_F(MatchmakingTest, TheFriendWhoJoinsSeesTheRoomsClockAndFee) {
    opponent.emplace(host).Create("33333",
                                  {{"pc", 1000}, {"pi", 2}, {"rt", static_cast<int>(GameMode::Normal)}});
    JoinByCode("33333");
    host.Until(Puppet::kName, 2);
    EXPECT_FALSE(host.Shows("Joining room"));
    EXPECT_EQ(host.TextOf("RoomClock"), "Normal");
    EXPECT_EQ(host.TextOf("RoomFee"), "1000");
}

TEST_F(MatchmakingTest, ARoomsMalformedSettingsAreDroppedAndARefusedRecordIsToldOnce) {
    opponent.emplace(host).Create(
        "22222",
        {{"pc", "much"}, {"pi", 3}, {"rt", 9}, {"trno", IntArray{1, 2}}, {"pinfo_1", wire::Bytes{0, 1}}});
    JoinByCode("22222");
    host.Until(Puppet::kName, 2);
    // A mode of 9 is dropped in favour of Blitz, while the valid bet index 3 is kept: bad settings
    // do not spoil good ones.
    EXPECT_EQ(Session().gameMode, GameMode::Blitz);
    EXPECT_EQ(Session().betIndex, 3);
    const auto& room = *Networking::RelayGameplayManager::Instance();
    EXPECT_THAT(room.GetAllPlayers(), IsEmpty());
    // The second call meets the same bad record again and must add no second warning.
    EXPECT_THAT(room.GetAllPlayers(), IsEmpty());
    const auto refusals = [this] {
        std::vector<std::string> lines = host.log.Lines(engine::Log::Level::Warning);
        std::erase_if(lines,
                      [](const std::string& line) { return line.find("is refused") == std::string::npos; });
        return lines;
    };
    EXPECT_THAT(refusals(), ElementsAre("The player record pinfo_1 is refused: the data ends too early"));

    Relay().SetRoomProperties({{"pinfo_2", "Sam"}});
    host.Wait(0.1);
    EXPECT_THAT(room.GetAllPlayers(), IsEmpty());
    EXPECT_THAT(refusals(),
                ElementsAre(::testing::_, "The player record pinfo_2 is refused: it is not a byte array"));
}

TEST_F(MatchmakingTest, AHostWhoseCodeIsTakenDrawsAnother) {
    Press("PlayAFriend-Button ModeNext-Button");
    // A copy of the random source draws what the host will draw next without advancing the
    // original. The range has to be the one the host uses, and nothing may draw in between.
    engine::RandomSource future = engine::Random();
    const std::string taken = std::to_string(future.Range(10'000, 99'999));
    opponent.emplace(host).Create(taken);
    Press("MatchNext-Button");
    host.Until([] { return Relay().IsInRoom(); }, 2);
    EXPECT_EQ(host.Sent("create").size(), 3u);
    EXPECT_NE(host.TextOf("RoomCode"), taken);
    // Two would mean that the host had landed in the puppet's room.
    EXPECT_EQ(Relay().RealPlayersCount(), 1);
}

}  // namespace

}  // namespace chess_tests
