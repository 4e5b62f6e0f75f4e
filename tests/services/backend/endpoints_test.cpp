/*
 * Calls the backend's endpoints as the game and the developer tools would, and checks status
 * codes, JSON shapes and the state left behind. Each test gets a fresh backend from the fixture,
 * and within a test the requests build on one another, so their order matters. Some state is set
 * directly on the backend object and then read back over HTTP, or the other way round. Refusals
 * come in two forms: an HTTP error status, or a 200 whose JSON says no, so each check looks at the
 * one that its endpoint uses.
 */
#include <gmock/gmock.h>

#include "tests/services/backend/backend_fixture.h"

namespace services {
namespace {

using nlohmann::json;

TEST_F(BackendTest, ACallAboutAnAccountNeedsThatAccountsToken) {
    // Every path here and in posts names account 42, in the path or in the query.
    const std::string gets[] = {
        "/api/wallet/lives/42?type=1",
        "/api/wallet/coins/42",
        "/api/ludo-fees/deduct-coins/42/1",
        "/api/ludo-fees/add-coins/42/1/1?disto=2",
        "/api/chess/deduct-coins/42/1",
        "/api/chess/add-coins/42/1/1",
        "/api/chess/draw/42/1",
        "/user/detail?user_id=42",
        "/user/info?user_id=42&opponent_user_id=3",
    };
    const std::string posts[] = {
        "/api/contests/c7/attempts-validate/42/1", "/api/contests/c7/canjoin/42/1",
        "/api/contests/42/c7/higest-score",        "/api/contests/tournament/42/c7/1/1",
        "/api/gameresult/endless/42/g/10/c7/0",
    };
    // In turn: no token, another account's, one of the right form with the wrong ending, and the
    // right one without and with the Bearer prefix.
    const std::pair<std::string, int> tokens[] = {
        {"", 401},
        {Token(4), 401},
        {"local-token-42-00000000", 401},
        {Token(42), 200},
        {"Bearer " + Token(42), 200},
    };
    for (const auto& [token, status] : tokens) {
        // Only the HTTP status is compared. The draw comes after add-coins has already settled the
        // charge, so there is nothing left to give back, and yet 200 is expected.
        for (const std::string& path : gets)
            EXPECT_EQ(Get(path, token).status, status) << path << " " << token;
        for (const std::string& path : posts)
            EXPECT_EQ(Post(path, "", token).status, status) << path << " " << token;
    }
}

TEST_F(BackendTest, AdmissionFollowsLivesAndRefusals) {
    const std::string canJoin = "/api/contests/c7/canjoin/1/1";
    EXPECT_EQ(Post(canJoin).Data()["canJoin"], true);

    backend->SetCanJoin(1, false, "MAXIMUM_ATTEMPT");
    EXPECT_EQ(Post(canJoin).Data()["canJoin"], false);
    EXPECT_EQ(Post(canJoin).Data()["reason"], "MAXIMUM_ATTEMPT");

    backend->SetCanJoin(1, true);
    // With the refusal lifted, having no lives is enough on its own to bar the account.
    backend->SetLives(1, 0);
    EXPECT_EQ(Post(canJoin).Data()["reason"], "NO_LIVES");
    // This endpoint puts its verdict at the top level, not under data.
    EXPECT_EQ(Post("/api/contests/c7/attempts-validate/1/1").Json()["status"], false);
}

TEST_F(BackendTest, KeepsTheBestScoreAndTheFirstRankOfEachContest) {
    // The contest id is a/'b: its escaped slash must not split the path, and its quote must reach
    // the storage unharmed.
    Post("/api/gameresult/endless/1/g/70/a%2F'b/0");
    // The lower score comes second, so keeping the latest instead of the best would show 30.
    Post("/api/gameresult/endless/1/g/30/a%2F'b/0");
    EXPECT_EQ(Post("/api/contests/1/a%2F'b/higest-score").Data()["score"], 70);
    EXPECT_EQ(backend->BestScore(1, "a/'b"), 70);
    // The developer tools leave the contest id empty.
    EXPECT_EQ(Post("/api/contests/1//higest-score").Data()["score"], 0);

    Post("/api/contests/tournament/1/c7/1/1");
    // The second call reports 4, but the rank of 1 recorded first is what comes back.
    EXPECT_EQ(Post("/api/contests/tournament/1/c7/4/1").Data()["rank"], 1);
}

TEST_F(BackendTest, BotsAreDistinctAndTheirConfigurationTakesTheServiceToken) {
    std::set<std::string> seen;
    for (const json& bot : Get("/api/players/bot?n=12").Data()) {
        const std::string image = bot.at("image");
        // Ids, names and images share one set, so twelve bots give 12 * 3 = 36 entries only when
        // no value occurs twice.
        seen.insert({bot.at("id").get<std::string>(), bot.at("name").get<std::string>(), image});
        // The image is a full URL, and the client already has the base, so the base is cut off. No
        // token is sent with it.
        EXPECT_THAT(Get(image.substr(url.size()), "").body, testing::StartsWith("\x89PNG"));
    }
    EXPECT_EQ(seen.size(), 36U);

    backend->SetBotConfiguration({.winningProbability = 100, .winningCertainty = 1});
    const std::string form = "gameID=g&playerSkill=5";
    // A player's own valid token is not enough here; the same form succeeds below with the service
    // token.
    EXPECT_EQ(Post("/api/botconfig", form, Token(1), kForm).status, 401);
    EXPECT_EQ(Post("/api/botconfig", form, "Bearer " + BackendSettings().botServiceToken, kForm).Data(),
              R"({"skillRangeFrom":0,"skillRangeto":10,"winningProbability":100,"winningCertainty":1})"_json);
}

TEST_F(BackendTest, AUserUpdateShowsToOtherPlayers) {
    const auto update = [this](const std::string& change, int tokenOwner = 1) {
        // The token travels in the form, so the authorization header is left out.
        return Post("/user/update", "user_id=1&access_token=" + Token(tokenOwner) + "&" + change, "", kForm);
    };
    EXPECT_EQ(update("update_type=1&avatar_id=3").Json()["responseCode"], 200);
    // An avatar that cannot be chosen fails with an HTTP status, while the empty name below is
    // refused by a responseCode of 203 in the body.
    EXPECT_EQ(update("update_type=1&avatar_id=12").status, 400);
    EXPECT_EQ(update("update_type=1&avatar_id=5", 2).status, 401);
    EXPECT_EQ(update("update_type=5&username=").Json()["responseCode"], 203);
    EXPECT_EQ(update("update_type=5&username=Sam%20O%27Neil").Json()["responseData"]["username"],
              "Sam O'Neil");

    // Seen by account 2, the avatar is still 3, so the refused changes to 12 and 5 left no trace.
    EXPECT_EQ(Get("/api/players/get-avatar/1", Token(2)).Data()["image"], AvatarUrl(url, 3));
    const std::string botImage = Get("/api/players/get-avatar/-100").Data()["image"];
    EXPECT_EQ(Get(botImage.substr(url.size())).status, 200);
}

TEST_F(BackendTest, PlayersOfOneMatchShareAVoiceRoom) {
    const auto create = [this](int user, const std::string& name) {
        const json body = {{"createdBy", user}, {"roomRecord", {{"userID", user}, {"roomName", name}}}};
        // The token must belong to the user in createdBy, hence Token(user).
        return Post("/Room/CreateGameRoom", body.dump(), Token(user)).Json().at("roomRecord").at("id");
    };
    const json id = create(1, "1234");
    EXPECT_NE(create(3, "5678"), id);
    // The room name decides: user 2 gives the name that user 1 gave and gets the same id, while
    // 5678 got another.
    EXPECT_EQ(create(2, "1234"), id);

    // One body serves joining, muting and leaving, as all three read the same record.
    const std::string seat =
        json{{"createdBy", 1}, {"roomParicipiantRecord", {{"roomID", id}, {"isMute", true}}}}.dump();
    // The token is account 2's but the body speaks for user 1, so nobody is seated.
    EXPECT_EQ(Post("/Room/JoinRoom", seat, Token(2)).status, 401);
    EXPECT_EQ(Post("/Room/JoinRoom", seat).status, 200);
    Post("/Room/Mute_UnMute", seat);
    // The reply lists the whole room, so it also shows the mute set just before. The request's
    // "on" comes back as isSpeakerMute.
    EXPECT_EQ(
        Post("/Room/UserSpeakerOnOff", json{{"fromUserId", 1}, {"toRoomId", id}, {"on", true}}.dump()).Data(),
        R"([{"userID":1,"isMute":true,"isSpeakerMute":true}])"_json);
    // User 1 was the only one seated, so leaving empties the list.
    EXPECT_EQ(Post("/Room/LeaveRoom", seat).Data(), json::array());
}

TEST_F(BackendTest, ADeveloperLogsInAndFindsTheWalletAndContests) {
    const std::string login = "/api/auths/users/login";
    EXPECT_EQ(Post(login, "email=player2%40movra.test&password=guess", "", kForm).status, 401);
    const json user =
        Post(login, "email=player2%40movra.test&password=local-password", "", kForm).Data()["user"];
    // The id and token come from the login reply, which proves that they work on a protected
    // endpoint.
    const Reply wallet = Get("/api/wallet/coins/" + user["id"].get<std::string>(),
                             "Bearer " + user["token"].get<std::string>());
    EXPECT_EQ(wallet.Data()["details"]["deposit"], 5000);

    const json game = Post("/api/games", "language=en", "", kForm).Data().back();
    const std::string form = "gameID=" + game["id"].get<std::string>();
    const json battle = Post("/api/battles", form, "", kForm).Data().at(0);
    EXPECT_EQ(battle["battle_type"], "ONE_VS_ONE");
    // The battle carries the entire game object, equal to the one in the game list.
    EXPECT_EQ(battle["game"], game);
    EXPECT_EQ(battle["prizes_distribution"].at(0).at("rank"), "1");
    EXPECT_TRUE(Post("/api/tournaments", form, "", kForm).Data().at(0).contains("tournament_type"));
}

TEST_F(BackendTest, BadRequestsGetAnErrorAndChangeNothing) {
    // A number with anything after it is refused as a whole, not read as 1.
    EXPECT_EQ(Get("/api/chess/deduct-coins/1/1x").status, 400);
    EXPECT_EQ(Get("/api/chess/deduct-coins/1/1/1").status, 404);
    // The path exists only for GET, and another method gets 404 like an unknown path.
    EXPECT_EQ(Post("/api/chess/deduct-coins/1/1").status, 404);
    EXPECT_EQ(Get("/api/players/bot?n=2000000000").status, 400);
    EXPECT_EQ(Get("/avatars/../backend.h").status, 404);
    EXPECT_EQ(Post("/Room/JoinRoom", R"({"createdBy":"1"})").status, 400);
    // The body is 60,006 bytes, less than the 100,000 that get 413 below, so it is the nesting
    // that earns the 400.
    EXPECT_EQ(
        Post("/Room/JoinRoom", R"({"a":)" + std::string(30000, '[') + std::string(30000, ']') + "}").status,
        400);
    EXPECT_EQ(Post("/Room/JoinRoom", std::string(100000, ' ')).status, 413);
    // %FF decodes to a byte that is not valid UTF-8, and the request must still be answered.
    EXPECT_EQ(Post("/api/userrealtime", "game_id=%FF&user_id=1&battle_id=", "", kForm).status, 200);

    // The malformed deductions above would have shown here as a balance below 5000.
    EXPECT_EQ(backend->Balance(1), 5000);
    EXPECT_THAT(Get("/LawsOfChess.html", "").body, testing::HasSubstr("Castling"));
}

}  // namespace
}  // namespace services
