/*
 * Checks that coins are charged, paid out and stored correctly, first over HTTP, then by looking
 * into the database file, and last through Wallets alone with the process killed. A charge opens a
 * claim, and a later add-coins or draw for the same game settles it once. The HTTP tests therefore
 * depend on the order of their requests, with the balance as the running total. LedgerTest keeps
 * the backend's database in a folder so that a second connection can count the ledger's lines.
 */
#include <csignal>
#include <future>

#include "services/backend/database.h"
#include "services/backend/wallets.h"
#include "tests/services/backend/backend_fixture.h"
#include "tests/support/temp_folder.h"

namespace services {
namespace {

TEST_F(BackendTest, ChargesTheRowsThatItLists) {
    const nlohmann::json ludoRows = Get("/api/ludo-fees").Data();
    EXPECT_EQ(ludoRows.front()["type"], "TWO_PLAYER");
    EXPECT_EQ(ludoRows.back()["type"], "FOUR_PLAYER");

    const auto play = [this](const nlohmann::json& rows, const std::string& game, const char* prizeKey) {
        ASSERT_GE(rows.size(), 3U);
        for (const auto& row : rows) {
            // The account gets exactly the fee, so the charge must leave 0, and the balance after
            // winning is the prize itself.
            backend->SetBalance(1, row.at("entry_fee"));
            EXPECT_EQ(Get(game + "/deduct-coins/1/" + row.at("id").dump()).Data()["qo_tokens"], 0);
            EXPECT_EQ(Get(game + "/add-coins/1/1/1?disto=2").Data()["qo_tokens"], row.at(prizeKey));
        }
    };
    play(ludoRows, "/api/ludo-fees", "winning_amount");
    play(Get("/api/chess").Data(), "/api/chess", "prize");
}

TEST_F(BackendTest, SettlesOnlyTheLastChargeOfAGameAndOnlyOnce) {
    struct Step {
        std::string path;
        bool accepted;
        int balance;
    };
    // One running story, starting from 5000: chess row 3 costs 300, row 1 costs 100 and the draw
    // returns that 100. Ludo row 11 costs 200; with disto=4 a final path number of 3 is refused
    // and 2 pays 200, while the same 2 with disto=2 is refused.
    const Step steps[] = {
        {"/api/wallet/lives/1?type=1", true, 5000},
        {"/api/chess/add-coins/1/1/1", false, 5000},  // never charged
        {"/api/chess/deduct-coins/1/99", false, 5000},
        {"/api/chess/deduct-coins/1/3", true, 4700},  // lost
        {"/api/chess/deduct-coins/1/1", true, 4600},
        {"/api/ludo-fees/add-coins/1/1/1?disto=2", false, 4600},  // another game's charge
        {"/api/chess/draw/1/1", true, 4700},
        {"/api/chess/add-coins/1/1/1", false, 4700},  // the lost game does not pay
        {"/api/ludo-fees/deduct-coins/1/11", true, 4500},
        {"/api/ludo-fees/add-coins/1/2/3?disto=4", false, 4500},
        {"/api/ludo-fees/add-coins/1/2/2?disto=2", false, 4500},
        {"/api/ludo-fees/add-coins/1/2/2?disto=4", true, 4700},
        {"/api/ludo-fees/add-coins/1/2/1?disto=4", false, 4700},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path);
        EXPECT_EQ(Get(step.path).Json()["status"], step.accepted);
        EXPECT_EQ(backend->Balance(1), step.balance);
    }
    EXPECT_EQ(backend->Balance(2), 5000);
}

TEST_F(BackendTest, AGameWhoseFeeWasRefusedPaysNothing) {
    backend->SetBalance(1, 399);
    // 399 - 300 leaves 99, one coin too few for the next fee of 100. That refused charge also ends
    // the claim of the game before it, so add-coins pays nothing.
    EXPECT_EQ(Get("/api/chess/deduct-coins/1/3").Data()["qo_tokens"], 99);
    EXPECT_EQ(Get("/api/chess/deduct-coins/1/1").Json()["status"], false);
    EXPECT_EQ(Get("/api/chess/add-coins/1/1/1").Json()["status"], false);
    EXPECT_THROW(backend->SetBalance(1, -1), std::runtime_error);
    EXPECT_EQ(backend->Balance(1), 99);
}

TEST_F(BackendTest, RacingCallsNeitherOverdrawNorPayTwice) {
    const auto acceptedOfTwelve = [this](const std::string& path) {
        std::vector<std::future<Reply>> replies;
        // All twelve calls are started before any reply is read, so that they overlap. Each is
        // awaited before the lambda returns, which keeps the captured path alive.
        for (int i = 0; i < 12; ++i)
            replies.push_back(std::async(std::launch::async, [&] { return Get(path); }));
        int accepted = 0;
        for (auto& reply : replies) accepted += reply.get().Json()["status"].get<bool>();
        return accepted;
    };
    backend->SetBalance(1, 350);
    // 350 covers three fees of 100, and the 50 left over covers no fourth.
    EXPECT_EQ(acceptedOfTwelve("/api/chess/deduct-coins/1/1"), 3);
    backend->SetBalance(1, 100);
    Get("/api/chess/deduct-coins/1/1");
    EXPECT_EQ(acceptedOfTwelve("/api/chess/add-coins/1/1/1"), 1);
    // The fee took the balance from 100 to 0, and one prize of 200 was paid; a second would show
    // 400.
    EXPECT_EQ(backend->Balance(1), 200);
}

/// Holds the folder, so that it is made before the backend that keeps its database there.
struct LedgerFolder {
    support::TempFolder folder;
};

// Bases are built in the order listed and destroyed in reverse, so the folder also outlives the
// backend.
class LedgerTest : private LedgerFolder, public BackendTest {
protected:
    LedgerTest() : BackendTest({.port = 0, .database = folder.Path() / "backend.db"}) {}

    std::int64_t Lines() {
        backend::Database database(folder.Path() / "backend.db");
        return database.Run("SELECT count(*) FROM ledger").value().Integer(0);
    }
};

TEST_F(LedgerTest, ReadingBalancesWritesNoLine) {
    for (int opponent = 1; opponent <= 100; ++opponent) {
        // Each round names another opponent, 1001 to 1100, so a read that opened accounts would
        // leave many lines.
        const Reply info = Get(fmt::format("/user/info?user_id=1&opponent_user_id={}", 1000 + opponent));
        EXPECT_EQ(info.Json()["responseData"]["coin"], 5000);
    }
    EXPECT_EQ(Get("/api/wallet/lives/1?type=1").Data()["qo_tokens"], 5000);
    EXPECT_EQ(Get("/api/wallet/coins/1").Data()["details"]["deposit"], 5000);
    EXPECT_EQ(backend->Balance(2), 5000);
    EXPECT_EQ(Lines(), 0);

    // The first change opens the account's ledger.
    EXPECT_EQ(Get("/api/chess/deduct-coins/1/1").Data()["qo_tokens"], 4900);
    // The opening balance and the fee, one line each.
    EXPECT_EQ(Lines(), 2);
}

void ChargeAndBeKilled(const std::filesystem::path& file) {
    backend::Database database(file);
    backend::Wallets(database, 1000).Charge(7, "chess", {.id = 1, .entryFee = 100, .prize = 250});
    // SIGKILL runs no destructors, so only what Charge had already written to the database can
    // survive.
    std::raise(SIGKILL);
}

TEST(WalletsDeathTest, AKillLosesNeitherTheFeeNorTheClaimToThePrize) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("movra-wallets-{}", getpid());
    // The statement runs in a child process, and the parent then opens the file that the child
    // left.
    EXPECT_EXIT(ChargeAndBeKilled(folder / "wallets.db"), testing::KilledBySignal(SIGKILL), "");
    {
        // The inner scope closes the database before its folder is removed.
        backend::Database database(folder / "wallets.db");
        backend::Wallets wallets(database, 1000);
        EXPECT_EQ(wallets.Balance(7), 900);
        // 900 + 250 = 1150. Settle is not told the prize, so it has to come from the stored
        // charge.
        EXPECT_EQ(wallets.Settle(7, "chess", backend::Wallets::Claim::Prize), 1150);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace services
