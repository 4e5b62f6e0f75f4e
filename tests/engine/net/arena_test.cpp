/*
 * Plays whole matches against the local arena service through real clients. A Player logs in once
 * connected, turns each reply into a short line of its transcript, and keeps the room name and
 * countdown apart. ArenaTest connects players and moves time with Step and Wait; the tests then
 * compare what Take returns. Time matters throughout: lobbies count down from ten seconds, an
 * absent player is waited for, and a client that sends nothing is dropped in the end.
 */
#include <deque>

#include <nlohmann/json.hpp>

#include "engine/net/arena_client.h"
#include "tests/engine/net/network_fixture.h"
#include "wire/frame.h"

namespace {

using services::Fault;
using services::Service;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using wire::Table;
using wire::Text;

// The key of the id varies because the same profile serves a login as USER_ID and a bot as BOT_ID.
Table ProfileParameters(const std::string& idKey, const std::string& id) {
    return {{idKey, Text{id}},  {"NAME", Text{"Name " + id}},
            {"AVATAR", Text{}}, {"MOBILE_NUMBER", Text{"5555"}},
            {"APP_VERSION", 1}, {"GAME_VERSION", 1}};
}

/// A reply in a few words, a leaderboard as "id:score#rank" with "=" for a tie.
std::string Summary(const std::string& command, const Table& parameters) {
    // A refusal carries its reason instead of data, so nothing else is read from it.
    if (!wire::Require<bool>(parameters, "IS_SUCCESS"))
        return command + ": " + wire::Require<Text>(parameters, "ERROR").text;
    std::string summary = command;
    if (wire::FindOr(parameters, "IS_BOT_REQUIRED", false)) summary += " with bot";
    if (const int* seconds = wire::Find<int>(parameters, "TIME_LEFT"))
        summary += fmt::format(" {}", *seconds);
    // The default is an empty list, so a reply without players adds nothing here; the leaderboard
    // below works the same way.
    for (const auto& player :
         nlohmann::json::parse(wire::FindOr<std::string>(parameters, "PLAYERS_LIST", "[]"))) {
        summary += " " + player.at("playerId").get<std::string>();
    }
    for (const auto& list :
         nlohmann::json::parse(wire::FindOr<std::string>(parameters, "LEADERBOARD", "{}"))) {
        for (const auto& entry : list) {
            const auto& game = entry.at("gameData");
            // A score of 20 that shares first place for player 2 reads " 2:20#1=".
            summary += fmt::format(" {}:{}#{}{}", entry.at("profileData").at("playerId").get<std::string>(),
                                   game.at("score").get<int>(), game.at("rank").get<int>(),
                                   entry.at("isTie") ? "=" : "");
        }
    }
    return summary;
}

/// A game-server client that logs in when it connects, and notes what it hears but for the lobby's countdown.
class Player : public engine::ArenaClient, public Transcript {
public:
    explicit Player(int number) : account(services::LocalAccountByNumber(number)) {
        // The client delivers its events only when asked to, so each frame's input phase does so.
        engine::Loop::Input.Listen(*this, [this] { ProcessEvents(); });
        ConnectionResult.Listen([this](bool success) {
            if (!success) return Note("no connection");
            Table parameters = ProfileParameters("USER_ID", account.id);
            parameters["LOGIN_NAME"] = Text{account.token};
            Login(account.token, "", zone, parameters);
        });
        ConnectionLost.Listen([this](auto& reason) { Note("lost {}", reason); });
        LoginError.Listen([this](auto&) { Note("login refused"); });
        RoomJoinError.Listen([this](auto&) { Note("join refused"); });
        UserEnteredRoom.Listen([this](auto& user, auto&) { everything += user; });
        Reply.Listen([this](const std::string& command, const Table& parameters) {
            // The full reply is kept, not just its summary, so that a test can search all of it
            // for a token.
            everything += wire::ToJson(parameters);
            // A reply without a room name leaves the last one in place, and tests use it to rejoin
            // after a lost connection.
            room = wire::FindOr(parameters, "ROOM_NAME", room);
            // Seconds above 0 go to the countdown and stay out of the transcript; the final 0 is
            // noted there as "LOBBY_TIMER 0".
            if (wire::FindOr(parameters, "TIME_LEFT", 0) > 0)
                return countdown.push_back(parameters.at("TIME_LEFT").As<int>());
            Note("{}", Summary(command, parameters));
        });
    }

    void Find(const std::string& type, const Table& changes = {}) {
        Table parameters{{"GAME_NAME", Text{"Fruit"}}, {"GAME_ID", Text{"7"}}, {"BATTLE_TYPE", Text{type}},
                         {"BATTLE_ID", Text{"9"}},     {"LOBBY_ID", Text{}},   {"ENTRY_FEE", 5.0},
                         {"PLAYER_SKILL", 5.0},        {"SKILL_LIMIT", 2.0},   {"TOTAL_PLAYERS", 3}};
        // Changes are applied last, so a test names just the parameters that differ from the usual
        // contest.
        for (const auto& [key, value] : changes) parameters[key] = value;
        // The ending of the type selects the command, so a new tournament type has to end in
        // TOURNAMENT too.
        SendToZone(type.ends_with("TOURNAMENT") ? "FIND_TOURNAMENT" : "FIND_BATTLE", parameters);
    }
    void Score(int score) {
        SendToRoom("UPDATE_SCORE", {{"SCORE", score}, {"ELAPSED_TIME", std::int64_t{1000}}});
    }
    void Finish(int score) {
        SendToRoom("GAME_FINISHED", {{"SCORE", score}, {"GAME_END_REASON", "done"}, {"IS_FINISHED", true}});
    }

    services::LocalAccount account;
    std::string zone = "KUV";
    std::string room;
    std::vector<int> countdown;
    std::string everything;
};

class ArenaTest : public NetworkTest {
protected:
    void Connect(Player& player) {
        // The zone here is fixed, while the login sends the player's own `zone`; a test can thus
        // connect properly and still fail to log in.
        player.Connect({.host = services.Address(), .zone = "KUV"});
        Step();
    }

    Player& LoggedIn(int number) {
        // Adding to the end of a deque leaves references to its elements valid, so tests can hold
        // on to earlier players while more log in.
        Connect(players_.emplace_back(number));
        return players_.back();
    }

    void StartGame(const std::string& type, std::initializer_list<Player*> players) {
        for (Player* player : players) {
            player->Find(type);
            Step();
        }
        // A lone player has to sit out the ten-second countdown or gets a game at once, depending
        // on the contest; several players are expected to fill the lobby.
        if (players.size() == 1) Wait(10);
        // Take also empties the transcript, so the test that follows starts with the game's own
        // messages.
        for (Player* player : players) EXPECT_THAT(player->Take().back(), testing::StartsWith("START_GAME"));
    }

private:
    std::deque<Player> players_;
};

TEST_F(ArenaTest, TwoPlayersMeetPlayAndGetTheResultWithoutSeeingAToken) {
    Player& one = LoggedIn(1);
    Player& two = LoggedIn(2);
    one.Find("ONE_VS_ONE");
    Wait(2.5);
    two.Find("ONE_VS_ONE");
    Step();
    EXPECT_THAT(one.Take(),
                ElementsAre("FIND_BATTLE", "PLAYER_COUNT_CHANGE 1", "PLAYER_COUNT_CHANGE 1 2", "START_GAME"));
    EXPECT_THAT(two.Take(), ElementsAre("FIND_BATTLE", "PLAYER_COUNT_CHANGE 1 2", "START_GAME"));
    // The second player comes after 2.5 seconds, when 10, 9 and 8 have been announced, and the
    // full lobby starts without the rest of the countdown.
    EXPECT_THAT(one.countdown, ElementsAre(10, 9, 8));
    EXPECT_EQ(two.LastJoinedRoom(), one.room);

    one.Score(10);
    one.Finish(30);
    // After finishing, further scores and a second finish have no effect: the result still says
    // 30.
    one.Score(99);
    one.Finish(99);
    Step();
    two.Finish(40);
    Step();
    EXPECT_THAT(two.Take(),
                ElementsAre("UPDATE_SCORE 1:10#1 2:0#2", "UPDATE_SCORE 1:30#1 2:0#2",
                            "UPDATE_SCORE 2:40#1 1:30#2", "GAME_FINISHED", "GAME_RESULT 2:40#1 1:30#2"));

    // The search covers what both clients heard and what the service wrote to its journal.
    std::string seen = one.everything + two.everything;
    for (const auto& entry : services.GetJournal().Entries()) seen += entry.player + entry.data;
    EXPECT_THAT(seen, testing::Not(testing::HasSubstr("local-token")));
}

TEST_F(ArenaTest, WhatBecomesOfALonePlayerDependsOnTheContest) {
    const std::map<std::string, std::vector<std::string>> cases{
        {"ONE_VS_ONE", {"LOBBY_TIMER 0", "START_GAME with bot"}},
        {"ONE_VS_ANY", {"LOBBY_TIMER 0"}},
        {"LEADERBOARD_CONTEST_TOURNAMENT", {"LOBBY_TIMER 0"}},
        {"RAPID_FIRE", {"LOBBY_TIMER 0", "NO_MATCH_FOUND"}},
        {"KNOCK_OUT_TOURNAMENT", {"LOBBY_TIMER 0", "NO_MATCH_FOUND"}},
        {"SINGLE_PLAYER_TOURNAMENT", {"START_GAME"}},
        {"BEAT_THE_SCORE_TOURNAMENT", {"START_GAME"}},
    };
    Player& player = LoggedIn(1);
    // The pair is copied because the two messages common to all contests are put in front of the
    // expected ones.
    for (auto [type, expected] : cases) {
        expected.insert(expected.begin(), {type.ends_with("TOURNAMENT") ? "FIND_TOURNAMENT" : "FIND_BATTLE",
                                           "PLAYER_COUNT_CHANGE 1"});
        // Seven cases of 15 seconds make 105, longer than a client may stay silent, so each case
        // first reports that it is alive.
        player.SendToZone("PONG");
        player.Find(type);
        Wait(15);
        EXPECT_THAT(player.Take(), ElementsAreArray(expected)) << type;
    }
}

TEST_F(ArenaTest, OnlyPlayersOfTheSameContestAndSkillMeet) {
    Player& waiting = LoggedIn(1);
    Player& other = LoggedIn(2);
    waiting.Find("ONE_VS_ONE");
    Step();
    // Each change alters a single parameter, so each one alone must keep the players apart. The
    // skill of 7.5 is 2.5 away from 5, beyond the limit of 2.
    for (const Table& change : {Table{{"GAME_NAME", Text{"Knife"}}}, Table{{"BATTLE_ID", Text{"8"}}},
                                Table{{"ENTRY_FEE", 6.0}}, Table{{"PLAYER_SKILL", 7.5}}}) {
        other.Find("ONE_VS_ONE", change);
        Step();
        EXPECT_NE(other.room, waiting.room) << wire::ToJson(change);
    }
    // A difference of exactly 2 is still within the limit.
    other.Find("ONE_VS_ONE", {{"PLAYER_SKILL", 7.0}});
    Step();
    EXPECT_EQ(other.room, waiting.room);
}

TEST_F(ArenaTest, APartlyFilledLobbyStartsWithoutTheCueToSearchAgain) {
    Player& one = LoggedIn(1);
    one.Find("ONE_VS_ANY");
    // Asking twice must not take a second seat: the count later goes to "1 2", with player 1
    // listed once.
    one.Find("ONE_VS_ANY");
    Step();
    one.Take();
    LoggedIn(2).Find("ONE_VS_ANY");
    // Eleven seconds pass the countdown with two of three seats filled. The game starts, and no
    // "LOBBY_TIMER 0" is heard before it.
    Wait(11);
    EXPECT_THAT(one.Take(), ElementsAre("PLAYER_COUNT_CHANGE 1 2", "START_GAME"));
}

TEST_F(ArenaTest, EqualScoresShareARankAndNobodyWaitsForAPlayerWhoLeft) {
    Player& one = LoggedIn(1);
    Player& two = LoggedIn(2);
    Player& three = LoggedIn(3);
    StartGame("ONE_VS_ANY", {&one, &two, &three});
    one.Score(5);
    // Leaving is final, unlike a lost connection: the attempt to rejoin is refused, and the others
    // get their result without waiting.
    one.LeaveRoom();
    one.JoinRoom(one.room);
    two.Finish(20);
    three.Finish(20);
    Step();
    // Two players share rank 1, so the next rank is 3. The player who left keeps the 5 points
    // reported before.
    EXPECT_EQ(two.Take().back(), "GAME_RESULT 2:20#1= 3:20#1= 1:5#3");
    EXPECT_EQ(one.Take().back(), "join refused");
}

TEST_F(ArenaTest, ABotIsScoredByItsOpponentButNoPlayerIs) {
    Player& player = LoggedIn(1);
    StartGame("ONE_VS_ONE", {&player});
    const auto botScore = [&](const std::string& id) {
        player.SendToRoom("UPDATE_BOT_SCORE",
                          {{"BOT_ID", Text{id}}, {"BOT_SCORE", 8}, {"ELAPSED_TIME", std::int64_t{1}}});
    };
    player.SendToRoom("GENERATE_BOT_DATA", ProfileParameters("BOT_ID", "bot"));
    // The first bot took the free seat of this two-player game, so there is none for another.
    player.SendToRoom("GENERATE_BOT_DATA", ProfileParameters("BOT_ID", "second"));
    botScore("bot");
    // "1" is the player's own id, and the bot command must not be able to set a player's score.
    botScore("1");
    // A value of the wrong type is answered with an error, and the game goes on.
    player.SendToRoom("UPDATE_SCORE", {{"SCORE", "many"}});
    player.Finish(3);
    Step();
    EXPECT_THAT(player.Take(),
                ElementsAre("GENERATE_BOT_DATA", "GENERATE_BOT_DATA: The game has no seat for this bot",
                            "UPDATE_SCORE bot:8#1 1:0#2", "UPDATE_BOT_SCORE: The game has no such bot",
                            "UPDATE_SCORE: SCORE is missing or has the wrong type",
                            "UPDATE_SCORE bot:8#1 1:3#2", "GAME_FINISHED", "GAME_RESULT bot:8#1 1:3#2"));
}

TEST_F(ArenaTest, ADroppedPlayerIsWaitedForAndCanDeliverTheFinalScore) {
    Player& one = LoggedIn(1);
    Player& two = LoggedIn(2);
    StartGame("ONE_VS_ONE", {&one, &two});
    two.Finish(20);
    // The connection is cut when player 1 sends GAME_FINISHED, so the 30 points do not count and
    // have to be sent again.
    services.AddFault({Service::Arena, "GAME_FINISHED", Fault::Kind::Cut, {}, "1"});
    one.Finish(30);
    Wait(25);
    EXPECT_EQ(one.Take().back(), "lost ConnectionLost");
    EXPECT_FALSE(one.SendToZone("PONG"));

    Player& stranger = LoggedIn(3);
    // Knowing the room's name is not enough to enter a game one was not part of.
    stranger.JoinRoom(one.room);
    Connect(one);
    one.JoinRoom(one.room);
    // Now 35 seconds have passed since the cut, more than an absent player is given. The game is
    // still open because player 1 came back in time.
    Wait(10);
    one.Finish(30);
    Step();
    EXPECT_THAT(stranger.Take(), ElementsAre("join refused"));
    EXPECT_EQ(two.Take().back(), "GAME_RESULT 1:30#1 2:20#2");
}

TEST_F(ArenaTest, AGameEndsWithoutAPlayerWhoStaysAwayWhoThenStillGetsTheResult) {
    Player& one = LoggedIn(1);
    Player& two = LoggedIn(2);
    StartGame("ONE_VS_ONE", {&one, &two});
    one.Score(7);
    one.Disconnect();
    two.Finish(20);
    // After 31 seconds the game no longer waits for the absent player, who is ranked with the last
    // score received, 7.
    Wait(31);
    EXPECT_THAT(one.Take(), ElementsAre("lost ByClient"));
    EXPECT_EQ(two.Take().back(), "GAME_RESULT 2:20#1 1:7#2");

    Connect(one);
    // The room can still be joined after the game has ended, and the result is then delivered
    // again.
    one.JoinRoom(one.room);
    Step();
    EXPECT_THAT(one.Take(), ElementsAre("GAME_FINISHED", "GAME_RESULT 2:20#1 1:7#2"));
}

TEST_F(ArenaTest, ALoginNeedsTheUsersTokenAndTheZoneAndReplacesAnEarlierOne) {
    Player& honest = LoggedIn(1);
    Player impostor(1);
    // The id is that of player 1 but the token belongs to player 2, so the two do not match.
    impostor.account.token = services::LocalAccountByNumber(2).token;
    Player astray(3);
    astray.zone = "Elsewhere";
    for (Player* player : {&impostor, &astray}) {
        Connect(*player);
        player->Find("ONE_VS_ONE");
        Step();
        EXPECT_THAT(player->Take(), ElementsAre("login refused", "FIND_BATTLE: The client is not logged in"));
    }
    // The refused login under the same id must not disturb the player who is logged in.
    EXPECT_THAT(honest.Take(), IsEmpty());
    // A valid second login of the same account takes over and disconnects the first.
    LoggedIn(1);
    EXPECT_THAT(honest.Take(), ElementsAre("lost ByServer"));
}

TEST_F(ArenaTest, AClientThatStopsSendingPongIsDropped) {
    Player& silent = LoggedIn(1);
    Player& lively = LoggedIn(2);
    Wait(60);
    lively.SendToZone("PONG");
    // The silent client has sent nothing for 60 + 31 = 91 seconds, the lively one for 31.
    Wait(31);
    EXPECT_THAT(silent.Take(), ElementsAre("lost TimedOut"));
    EXPECT_THAT(lively.Take(), IsEmpty());
}

TEST_F(ArenaTest, AStoppedServerRefusesAndAHandlerMayDestroyItsClient) {
    auto doomed = std::make_unique<Player>(1);
    // The handler destroys the client in the middle of its own event, so the code that raised the
    // event must cope with the client being gone afterwards.
    doomed->Reply.Listen([&](auto&, auto&) { doomed.reset(); });
    Connect(*doomed);
    doomed->Find("ONE_VS_ONE");
    Step();
    EXPECT_FALSE(doomed);

    services.Stop(Service::Arena);
    EXPECT_THAT(LoggedIn(2).Take(), ElementsAre("no connection"));
}

TEST_F(ArenaTest, AMessageTooLargeForAFrameEndsTheConnectionInsteadOfThrowing) {
    Player& player = LoggedIn(1);
    // The name alone is as long as a whole frame may be, so together with its key and the command
    // it cannot fit.
    const Table parameters{{"NAME", Text{std::string(wire::kMaxFrameBytes, 'n')}}};
    EXPECT_FALSE(player.SendToZone("FIND_BATTLE", parameters));
    Step();
    EXPECT_THAT(player.Take(), ElementsAre("lost ConnectionLost"));
    // The connection is gone after the failed send, so even a small message is turned down.
    EXPECT_FALSE(player.SendToZone("PONG"));
}

}  // namespace
