/*
 * Checks that coins move once per game, however slow or broken the replies are, and that the
 * balance on screen follows the wallet. PayFee() takes the fee, Claim() asks for the payout, and
 * BeginGame() makes the wallet ready for the next result. Callbacks leave a word in a shared list,
 * so a test sees which of them ran and in what order. The last tests cover the worth of a place,
 * contests and lives.
 */
#include "ludo/gameplay/hud/prize.h"
#include "sdk/host/kuv_game_config.h"
#include "tests/ludo/menus/menus_test.h"

namespace qo::ludo {
namespace {

// Where Claim() goes with its defaults. The last two segments are the number of paid places and
// the place reached.
const std::string kWinOfTwo = "/api/ludo-fees/add-coins/1/1/1";
const std::string kBalance = "/api/wallet/lives/1";

class WalletTest : public MenusTest {
protected:
    void SetUp() override { OpenMenu(); }

    // Waits for the reply, so the fee of 100 is settled before the test goes on: 5000 becomes
    // 4900.
    void PayFee() {
        Wallet().DeductCoinsReq(1, Session().accessToken, 1, {}, {});
        Settle();
    }
    // Returns false when the game already has its result. Neither callback runs then.
    bool Claim(int rank = 1, int players = 2) {
        return Wallet().AddCoinsReq(1, Session().accessToken, 1, rank, players, Note("paid"), Note("failed"));
    }
    // Keeps the pointer and not a copy of the text, so pass string literals.
    CoinManager::Callback Note(const char* outcome) {
        return [this, outcome] { outcomes.emplace_back(outcome); };
    }

    std::vector<std::string> outcomes;
};

TEST_F(WalletTest, APayoutNamesThePaidPlacesAndThePlayers) {
    const struct {
        int rank;
        int players;
        std::string path;
        // The player count as sent in the body, never below 2: a game with one player is paid like
        // one with two. From three players on there are two paid places.
        std::string disto;
    } cases[] = {{1, 2, "1/1", "2"}, {2, 4, "2/2", "4"}, {1, 3, "2/1", "3"}, {1, 1, "1/1", "2"}};
    for (const auto& [rank, players, path, disto] : cases) {
        // Without this the second round would be refused, as one game yields one payout.
        Wallet().BeginGame();
        Claim(rank, players);
        Settle();
        EXPECT_THAT(Last("/api/ludo-fees/add-coins/1/" + path), HasSubstr(R"({"disto":")" + disto + "\"}"));
    }
}

TEST_F(WalletTest, AGameHasOneResultHoweverSlowTheReply) {
    PayFee();
    EXPECT_EQ(host.TextOf("Coins"), "4900");
    // Slow enough that the first claim is still unanswered when the second claim and the contest
    // result are tried. Both have to be refused while waiting, and a claim after the reply as
    // well.
    Delay(kWinOfTwo, 5);
    EXPECT_TRUE(Claim());
    host.Wait(2);
    EXPECT_FALSE(Claim());
    EXPECT_FALSE(
        Wallet().OnFinishTournament(1, Session().accessToken, "c", 1, false, Note("no"), Note("no")));
    host.Until([this] { return !outcomes.empty(); });
    EXPECT_FALSE(Claim());
    Settle();

    EXPECT_THAT(outcomes, ElementsAre("paid"));
    EXPECT_EQ(Count(kWinOfTwo), 1);
    // 5000 less the fee of 100 plus a single prize of 200.
    EXPECT_EQ(Backend().Balance(1), 5100);
    EXPECT_EQ(host.TextOf("Coins"), "5100");
}

TEST_F(WalletTest, APayoutWaitsForItsSlowFee) {
    Delay("/api/ludo-fees/deduct-coins/1/1", 3);
    Wallet().DeductCoinsReq(1, Session().accessToken, 1, {}, {});
    // Made while the fee is still on its way. The payout is held back until the fee is settled,
    // and then goes out by itself.
    Claim();
    host.Wait(4);
    EXPECT_THAT(outcomes, ElementsAre("paid"));
    EXPECT_EQ(Backend().Balance(1), 5100);
}

TEST_F(WalletTest, AFailedPayoutCanBeAskedForAgain) {
    PayFee();
    // Hits the first payout only. A failure leaves the balance alone and opens the game for
    // another claim.
    host.Services().AddFault({Service::Backend, kWinOfTwo});
    Claim();
    Settle();
    EXPECT_EQ(Wallet().GetCoinsAmount(), 4900);
    Claim();
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("failed", "paid"));
    EXPECT_EQ(Wallet().GetCoinsAmount(), 5100);
}

TEST_F(WalletTest, TheLastGamesReplyDoesNotCostThisGameItsPayout) {
    PayFee();
    Delay(kWinOfTwo, 2);
    Claim();
    // The next game begins while the last payout is pending. The late reply still adds its coins,
    // but must not mark the new game as paid.
    Wallet().BeginGame();
    Settle();
    host.Until([this] { return !outcomes.empty(); });
    EXPECT_EQ(Wallet().GetCoinsAmount(), 5100);

    PayFee();
    EXPECT_TRUE(Claim());
    Settle();
    // The second game takes 100 and pays 200 on top of the 5100.
    EXPECT_EQ(Backend().Balance(1), 5200);
}

// A reply can succeed without stating a usable amount, and then the known balance stays. A refusal
// or an HTTP error changes nothing even if it names an amount. A number in quotes counts, and so
// does 0. The balance carries over from case to case, so those expecting 5000 have to come before
// the first that changes it.
TEST_F(WalletTest, OnlyAStatedBalanceReplacesTheKnownOne) {
    const struct {
        int status;
        const char* body;
        const char* outcome;
        std::int64_t balance;
    } cases[] = {
        {200, R"({"status":true,"data":{}})", "read", 5000},
        {200, R"({"status":true,"data":{"qo_tokens":"plenty"}})", "read", 5000},
        {200, R"({"status":false,"data":{"qo_tokens":7}})", "failed", 5000},
        {200, "<html>", "failed", 5000},
        {500, R"({"status":true,"data":{"qo_tokens":7}})", "failed", 5000},
        {200, R"({"status":true,"data":{"qo_tokens":"70"}})", "read", 70},
        {200, R"({"status":true,"data":{"qo_tokens":0}})", "read", 0},
        // Beyond what a float holds exactly.
        {200, R"({"status":true,"data":{"qo_tokens":123456789}})", "read", 123456789},
    };
    for (const auto& [status, body, outcome, balance] : cases) {
        outcomes.clear();
        Backend().SetCannedReply(kBalance, status, body);
        Wallet().GetCoinsAmountReq(1, Session().accessToken, true, Note("read"), Note("failed"));
        Settle();
        EXPECT_THAT(outcomes, ElementsAre(outcome)) << body;
        EXPECT_EQ(Wallet().GetCoinsAmount(), balance) << body;
        EXPECT_EQ(host.TextOf("Coins"), std::to_string(balance)) << body;
    }
    EXPECT_THAT(Last(kBalance), HasSubstr(R"("type":"0")"));
}

TEST_F(WalletTest, APlaceIsCheeredWhenItWinsOrIsPaidAndAPaidPlaceKnowsItsCoins) {
    using utilityScripts::MyGameType;
    using utilityScripts::PlayerCount;
    const struct {
        MyGameType type;
        int players;
        bool isTournament;
        int place;
        bool isCelebrated;
        // Empty when the place earns no coins or their number is not known here, which is
        // different from 0.
        std::optional<int> coins;
    } cases[] = {
        {MyGameType::PlayOnline, 2, false, 1, true, 400},
        {MyGameType::PlayOnline, 2, false, 2, false, std::nullopt},
        {MyGameType::PlayOnline, 4, false, 2, true, 200},
        {MyGameType::PlayOnline, 4, false, 3, false, std::nullopt},
        {MyGameType::PlayWithFriends, 3, false, 2, true, 200},
        {MyGameType::VsComputer, 4, false, 1, true, std::nullopt},
        {MyGameType::VsComputer, 4, false, 2, false, std::nullopt},
        {MyGameType::PlayOnline, 4, true, 1, true, std::nullopt},
        {MyGameType::PlayOnline, 4, true, 2, false, std::nullopt},
        {MyGameType::PlayOnline, 4, true, 4, false, std::nullopt},
    };
    // With a fee of 200 the winner of two gets 400, and the second of three or four gets the 200
    // back.
    Session().ChooseFee(2, 200);
    for (const auto& [type, players, isTournament, place, isCelebrated, coins] : cases) {
        auto config = std::make_shared<KUVSDK::KUVGameConfig>(*Session().gameConfig);
        // A player number from the host is what marks a contest. There just the first place is
        // cheered, and no coins are stated.
        config->player_number = isTournament ? "FOUR" : "";
        Session().gameConfig = config;
        Session().gameTypeData.gameType = type;
        Session().gameTypeData.playerCount = PlayerCount{players};
        const gameplay::Reward reward = gameplay::RewardOf(place);
        EXPECT_EQ(reward.isCelebrated, isCelebrated) << players << " " << place << " " << isTournament;
        EXPECT_EQ(reward.coins, coins) << players << " " << place << " " << isTournament;
    }
}

TEST_F(WalletTest, AContestIdStaysOneSegmentOfThePath) {
    // Left as they are, the slash would split the id into two segments and the question mark would
    // start a query. The report also counts as the game's result, so a payout is refused
    // afterwards.
    Wallet().OnFinishTournament(1, Session().accessToken, "cup/1?x", 2, false, Note("reported"),
                                Note("failed"));
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("reported"));
    EXPECT_FALSE(Claim());
}

TEST_F(WalletTest, LivesCarryOverFromTheLastRun) {
    Wallet().AddLives(3);
    // Starts the host anew. Taking one life and finding 2 left shows that the 3 were kept across
    // the restart.
    OpenMenu();
    Wallet().RemoveLives();
    EXPECT_EQ(Wallet().GetLivesData(), 2);
}

}  // namespace
}  // namespace qo::ludo
