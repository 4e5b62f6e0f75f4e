/*
 * Plays online games through the real app, with the other seat taken by a scripted Puppet or, in
 * one test, by a second full client. PlayWhite and PlayBlack bring a game up to its screen; from
 * there taps make the app's moves and the puppet's calls make the opponent's. Outcomes are read
 * from the board, the labels, the journal of sent messages and the wallet requests. A delay on the
 * fee has to be set before the game is brought up, because that is when the fee is requested.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "chess/app/session/captured_piece_manager.h"
#include "chess/game/clocks/network_turn_indicator_ui.h"
#include "tests/chess/game/chess_test.h"
#include "tests/chess/game/puppet.h"

namespace chess_tests {
namespace {

using services::Service;
using namespace std::chrono_literals;

class OnlineTest : public ChessTest {
protected:
    OnlineTest() { Start(); }

    // The order decides the colours: the app finds no open room and opens its own, and the puppet,
    // coming half a second later, enters it without naming a room and gets the second seat, Black.
    void PlayWhite(std::string_view mode = "Blitz") {
        Press(fmt::format("PlayOnline-Button {} Next-Button", mode));
        host.Wait(0.5);
        opponent.emplace(host).Join();
        AwaitGameScreen();
    }

    // The puppet's room has to exist before the app searches, or the app would open one itself and
    // be White. As master the puppet also has to announce the start, by the call and event 10. No
    // mode is tapped, so Blitz must still be the chosen one.
    void PlayBlack() {
        opponent.emplace(host).Create();
        Press("PlayOnline-Button Next-Button");
        host.Wait(0.5);
        opponent->Call("ReceiveGameStartedRPC");
        opponent->Raise(10);
        AwaitGameScreen();
    }

    /// That request takes so long to reach the backend.
    void HoldBack(std::string path, std::chrono::seconds delay) {
        host.Services().AddFault({.service = Service::Backend,
                                  .name = std::move(path),
                                  .kind = services::Fault::Kind::Delay,
                                  .delay = delay});
    }

    // Screen heights grow upwards, so the smaller of two values belongs to the square nearer the
    // player.
    float ScreenHeightOf(std::string_view square) const {
        return host.OnScreen(Manager()->visualTable->GetVisualTileByID(square)->GetObject().Position()).y;
    }

    // Empty until a game is brought up, because a Puppet greets the room service in its
    // constructor. Emplacing a new one ends the previous one first.
    std::optional<Puppet> opponent;
};

TEST(SquareOnTheWire, IsExactlyTwoLittleEndianNumbersOnTheBoard) {
    using Player = NetworkChessGamePlayer;
    const wire::Bytes e7{4, 0, 0, 0, 6, 0, 0, 0};
    EXPECT_EQ(Player::SerializeTileIndex({4, 6}), e7);
    EXPECT_EQ(Player::DeserializeTileIndex(e7), TileIndex(4, 6));
    // Too short by three bytes, too long by one, file 8 where 7 is the last, and a final byte of
    // 128, which sets the sign bit of the rank although its low byte is a valid 6.
    for (const wire::Bytes& bad : {wire::Bytes{4, 0, 0, 0, 6},
                                   {4, 0, 0, 0, 6, 0, 0, 0, 0},
                                   {8, 0, 0, 0, 6, 0, 0, 0},
                                   {4, 0, 0, 0, 6, 0, 0, 128}}) {
        EXPECT_FALSE(Player::DeserializeTileIndex(bad));
    }
}

TEST_F(OnlineTest, TwoClientsPlayToMateAndOnlyTheWinnerIsPaid) {
    Press("PlayOnline-Button Next-Button");
    support::Peer& black = host.AddPeer(2, "chess");
    host.Run(black, "wait 0.5\ntap \"PlayOnline-Button\"\nwait 0.5\ntap \"Next-Button\"");
    // Both players have tapped Next by now, yet event 10 must not have gone out: the game starts
    // after a pause, not at once.
    host.Wait(1.9);
    EXPECT_THAT(host.Sent("10"), IsEmpty());
    AwaitGameScreen();
    // The clients pay independently, so the order is open. The path ends with the account and the
    // row of the stake.
    EXPECT_THAT(WalletCalls(), ::testing::UnorderedElementsAre("/api/chess/deduct-coins/1/1",
                                                               "/api/chess/deduct-coins/2/1"));
    EXPECT_EQ(host.TextOf("BlackName"), services::LocalAccountByNumber(2).name);
    host.Run(black, fmt::format("until \"{}\" 1", Session().playerName));
    EXPECT_LT(ScreenHeightOf("e1"), ScreenHeightOf("e8"));

    // Fool's mate, 1. f3 e5 2. g4 Qh4, makes White, the client under the test's own taps, lose in
    // four half-moves.
    Press("f2 f3");
    host.Run(black, "wait 0.2\ntap \"e7\"\ntap \"e5\"\nwait 0.2");
    Press("g2 g4");
    host.Run(black,
             "wait 0.2\ntap \"d8\"\ntap \"h4\"\nuntil \"has won..!\" 1\nuntil \"Player Black\" 1\nwait 0.5");
    EXPECT_EQ(host.TextOf("Title"), "Player Black");

    // The winner's leaving is no forfeit.
    host.Run(black, "tap \"Main Menu\"\nuntil \"5100\" 1\nwait 0.5");
    EXPECT_EQ(host.TextOf("Title"), "Player Black");
    EXPECT_THAT(Requests("add-coins"), ElementsAre("/api/chess/add-coins/2/1/1"));
    EXPECT_EQ(Balance(1), 4900);
}

TEST_F(OnlineTest, BlackSitsAtTheBottomAndSeesThePlayerWhoWasThereFirst) {
    PlayBlack();
    EXPECT_LT(ScreenHeightOf("e8"), ScreenHeightOf("e1"));
    const auto xOf = [&](const char* square) {
        return Manager()->visualTable->GetVisualTileByID(square)->GetObject().Position().x;
    };
    // The files lie evenly about x = 0, so a8 and h8 are equally far from the middle.
    EXPECT_NEAR(xOf("a8"), -xOf("h8"), 1e-3);
    EXPECT_EQ(host.TextOf("WhiteName"), Puppet::kName);
    EXPECT_EQ(host.TextOf("WhiteClock"), "0 5 : 0 0");
    // White's pawn, on White's turn: the app plays Black and must not move it.
    Press("e2 e4");
    EXPECT_EQ(Placement(), kStartPlacement);
}

TEST_F(OnlineTest, APromotionIsSentOnceAfterItsChoiceAndReceivedAsAnnounced) {
    PlayWhite();
    SetPosition("1r5k/P6p/8/8/8/7K/p6P/1R6 w - - 0 1");
    Press("a7 b8 Knight-Toggle");
    // The pawn has been sent to b8 and a piece picked, but nothing may go out until the choice is
    // confirmed.
    EXPECT_THAT(host.Sent("ReceiveMoveRPC"), IsEmpty());
    Press("Use-Button");
    host.Step(3);
    ASSERT_EQ(host.Sent("ReceiveMoveRPC").size(), 1u);
    EXPECT_EQ(host.Sent("ReceiveMoveRPC")[0].Data()[2], 3);

    opponent->Move("a2", "b1", ChessPieceType::Bishop);
    EXPECT_EQ(Placement(), "1N5k/7p/8/8/8/7K/7P/1b6");
    Press("h3 h4");
    host.Step(3);
    // The third argument names the promoted piece. It was 3 for the knight and must be back to 0
    // for a plain king move, so the earlier choice does not stick.
    EXPECT_EQ(host.Sent("ReceiveMoveRPC").back().Data()[2], 0);
}

TEST_F(OnlineTest, ForgedMovesChangeNothing) {
    using enum ChessPieceType;
    PlayWhite();
    SetPosition("r6k/7p/8/8/8/8/p6P/4K3 w - - 0 1");
    // It is White's turn, so the first move is out of turn and the second moves a piece that is
    // not Black's.
    opponent->Move("h7", "h6");
    opponent->Move("h2", "h3");
    EXPECT_EQ(Placement(), "r6k/7p/8/8/8/8/p6P/4K3");

    Press("h2 h3");
    const std::string before = Placement();
    // Now it is Black's turn, so turn order no longer hides the other checks: a white pawn, an
    // impossible step, promotions away from the last rank or by a rook, a square off the board,
    // and pieces that no pawn may become.
    opponent->Move("h3", "h4");
    opponent->Move("h7", "h3");
    opponent->Move("h7", "h6", Queen);
    opponent->Move("a8", "e1", Queen);
    opponent->Move("a2", "e1", Queen);
    opponent->Move("a8", "a9");
    for (const ChessPieceType type : {None, Pawn, King, static_cast<ChessPieceType>(99)})
        opponent->Move("a2", "a1", type);
    // h7-h6 is legal here. Just the object it comes through is wrong, and in the next call just
    // the type of the squares, which are text.
    opponent->Call("ReceiveMoveRPC", {Puppet::Square("h7"), Puppet::Square("h6"), 0}, /*isThroughOwn=*/false);
    opponent->Call("ReceiveMoveRPC", {"h7", "h6", 0});
    opponent->Call("ReceiveGameStartedRPC");
    opponent->Call("ReceiveGameOverRPC", {1, 1});
    opponent->Raise(14, wire::Array{1, wire::Byte{0}});
    opponent->Raise(10);
    EXPECT_EQ(Placement(), before);
    EXPECT_THAT(WalletCalls(), ElementsAre("/api/chess/deduct-coins/1/1"));

    // The same move sent properly is accepted, which shows that the refusals above did not come
    // from a dead connection.
    opponent->Move("h7", "h6");
    EXPECT_EQ(Game().turn, ChessColor::White);
}

TEST_F(OnlineTest, TheMasterCannotRestartTheGameChargeAgainOrSetTheOtherClock) {
    PlayBlack();
    opponent->Call("ReceiveTimerRPC", {0, 65.0f});
    // A full clock is 300 seconds, so 301 is too much. NaN compares false with any bound and would
    // slip through a check that merely rejects values below 0 or above 300.
    for (const float seconds : {-1.0f, 301.0f, std::numeric_limits<float>::quiet_NaN()})
        opponent->Call("ReceiveTimerRPC", {0, seconds});
    opponent->Call("ReceiveTimerRPC", {1, 5.0f});
    opponent->Call("ReceiveTimerRPC", {1, 5.0f}, /*isThroughOwn=*/false);
    EXPECT_EQ(host.TextOf("WhiteClock"), "0 1 : 0 5");
    EXPECT_EQ(host.TextOf("BlackClock"), "0 5 : 0 0");

    // With a pawn moved, a restarted game would show up as the starting placement.
    opponent->Move("e2", "e4");
    opponent->Call("ReceiveGameStartedRPC");
    opponent->Raise(10);
    EXPECT_NE(Placement(), kStartPlacement);
    EXPECT_THAT(WalletCalls(), ElementsAre("/api/chess/deduct-coins/1/1"));
}

TEST_F(OnlineTest, NormalGivesEachTurnItsOwnTime) {
    PlayWhite("Normal");
    host.Wait(20);
    Press("e2 e4");
    opponent->Call("ReceiveTimerRPC", {1, 299.0f});
    EXPECT_EQ(host.TextOf("WhiteClock"), "0 5 : 0 0");
    opponent->Move("e7", "e5");
    // White's second turn counts down from the full five minutes. Had the first 20 seconds been
    // kept, the clock would show about 4:39.
    host.Wait(1.2);
    EXPECT_EQ(host.TextOf("WhiteClock"), "0 4 : 5 9");
    EXPECT_EQ(host.TextOf("BlackClock"), "0 5 : 0 0");
}

TEST_F(OnlineTest, BlitzSharesItsTimeAmongTheTurnsAndItsEndLosesAndLeavesTheRoom) {
    PlayBlack();
    opponent->Move("e2", "e4");
    host.Wait(20.5);
    Press("e7 e5");
    host.Wait(5);
    opponent->Move("d2", "d4");
    host.Wait(1.2);
    // Black's own turns of 20.5 and 1.2 seconds take about 21 of the 300. The 5 seconds White
    // spent thinking in between must not count, or about 4:34 would be left.
    EXPECT_EQ(host.TextOf("BlackClock"), "0 4 : 3 9");

    Press("d7 d5");
    // Cut down while White is to move, so that Black's next turn runs out within seconds instead
    // of minutes.
    NetworkTurnIndicatorUI::Instance()->timerDuration = 2;
    opponent->Move("a2", "a3");
    host.Until("Player White has Won", 3);
    host.Wait(1);
    EXPECT_EQ(host.Sent("14").size(), 1u);
    EXPECT_EQ(host.Sent("leave").size(), 1u);
    EXPECT_FALSE(host.Shows(kDisconnected));
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
}

TEST_F(OnlineTest, AnOpponentWhoLeavesForfeitsOnce) {
    PlayWhite();
    opponent->Leave();
    EXPECT_EQ(host.TextOf("Title"), "Congratulations");
    // His seat runs out meanwhile, which is announced as a second leave.
    host.Wait(62);
    // A lost connection after the result must neither replace the forfeit message nor bring a
    // second payout.
    host.Run("network off\nwait 1");
    EXPECT_EQ(host.TextOf("Info"), kForfeit);
    EXPECT_THAT(Requests("add-coins"), ElementsAre("/api/chess/add-coins/1/1/1"));
    EXPECT_EQ(Balance(1), 5100);
}

TEST_F(OnlineTest, APayoutNeverOvertakesItsFee) {
    HoldBack("/api/chess/deduct-coins/1/1", 3s);
    PlayWhite();
    opponent->Leave();
    host.Wait(4);
    // 5000 less the fee of 100 plus the payout of 200.
    EXPECT_EQ(Balance(1), 5100);
    Press("Okay-Button");
    EXPECT_EQ(host.TextOf("Coins"), "5100");
}

TEST_F(OnlineTest, AFeeThatIsNeverAnsweredHoldsThePayoutUpForAWhileOnly) {
    HoldBack("/api/chess/deduct-coins/1/1", 60s);
    PlayWhite();
    opponent->Leave();
    // The fee is held for 60 seconds, so a payout request within 16 shows that the wait for the
    // fee has a limit.
    host.Until([this] { return !Requests("add-coins").empty(); }, 16);
}

TEST_F(OnlineTest, QuittingWaitsForAPayoutThatIsOnItsWay) {
    HoldBack("/api/chess/add-coins/1/1/1", 3s);
    PlayWhite();
    Mate();
    Press("Okay-Button Back-Button");
    // The payout takes 3 seconds to arrive. Its coins must already be on the account when the app
    // quits.
    host.Until([this] { return host.QuitCount() == 1; }, 5);
    EXPECT_EQ(Balance(1), 5100);
}

TEST_F(OnlineTest, ADrawRefundsTheFee) {
    PlayWhite();
    SetPosition("7k/8/5K2/8/8/8/8/6Q1 w - - 0 1");
    // The queen on g6 takes g7, g8 and h7 from the king without attacking h8, which is stalemate.
    Press("g1 g6");
    host.Wait(0.5);
    EXPECT_EQ(host.TextOf("Info"), "The game has ended in a Draw!");
    EXPECT_THAT(WalletCalls(), ElementsAre("/api/chess/deduct-coins/1/1", "/api/chess/draw/1/1"));
    EXPECT_EQ(Balance(1), 5000);
}

TEST_F(OnlineTest, BothPlayersMovesAreMarked) {
    PlayBlack();
    opponent->Move("e2", "e4");
    host.Step(2);
    EXPECT_THAT(Marks(), ElementsAre("e2 last_move", "e4 last_move"));
    Press("f7 f6");
    EXPECT_THAT(Marks(), ElementsAre("f6 last_move", "f7 last_move"));
    opponent->Move("d1", "h5");
    host.Step(2);
    // The f-pawn has left f7, so the queen on h5 checks the king on e8. Marks are listed file by
    // file, hence d1, e8, h5.
    EXPECT_THAT(Marks(), ElementsAre("d1 last_move", "e8 check", "h5 last_move"));
}

TEST_F(OnlineTest, TheBackKeyPausesAndResumesWithTheGameGoingOn) {
    PlayWhite();
    host.Back();
    EXPECT_TRUE(host.Shows("Paused"));
    const std::string clock = host.TextOf("WhiteClock");
    host.Wait(2);
    EXPECT_NE(host.TextOf("WhiteClock"), clock);
    host.Back();
    EXPECT_FALSE(host.Shows("Paused"));
    Press("e2 e4");
    EXPECT_EQ(Game().turn, ChessColor::Black);
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
}

TEST_F(OnlineTest, ALostRoomEndsTheGameWithoutAResult) {
    PlayWhite();
    host.Services().CutConnection(Service::Rooms, "1");
    host.Until(kDisconnected, 2);
    host.Back();
    host.Step(2);
    // The button must still be there after the back key, which may not dismiss this message.
    Press("Okay-Button");
    EXPECT_TRUE(host.CanTap("PlayOnline-Button"));
    EXPECT_FALSE(host.Shows(kDisconnected));
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
}

TEST_F(OnlineTest, NothingOfOneGameLeaksIntoTheNext) {
    StartPractice();
    SetPosition("1r5k/P6p/8/8/8/8/7P/7K w - - 0 1");
    Press("a7 b8 Use-Button Pause-Button Leave-Button");

    PlayBlack();
    EXPECT_THAT(CapturedPieceManager::Instance()->data.blackCapturedPieces, IsEmpty());
    opponent->Move("f2", "f3");
    Press("e7 e5");
    opponent->Move("g2", "g4");
    // The opponent's f2-f3 is entry 0, so entry 1 is the app's e7-e5. It must not carry the
    // promotion from the practice game.
    EXPECT_EQ(host.Sent("ReceiveMoveRPC")[1].Data()[2], 0);
    Press("d8 h4 Okay-Button");
    opponent.reset();

    // No puppet joins this time, yet the game screen has to come up with the app as White.
    Press("PlayOnline-Button IncrementBet-Button Next-Button");
    AwaitGameScreen();
    EXPECT_EQ(host.TextOf("WhiteName"), Session().playerName);
    Mate();
    Press("Okay-Button");

    Press("PlayAFriend-Button ModeNext-Button IncrementBet-Button IncrementBet-Button MatchNext-Button");
    host.Wait(0.5);
    opponent.emplace(host).Join(host.TextOf("RoomCode"));
    AwaitGameScreen();
    EXPECT_EQ(Placement(), kStartPlacement);
    EXPECT_EQ(host.TextOf("BlackName"), Puppet::kName);
    Press("e2 e4");
    opponent->Move("d7", "d5");
    Press("e4 d5 Pause-Button Leave-Button");

    StartPractice("Normal");
    EXPECT_EQ(host.TextOf("BlackName"), "Computer");
    EXPECT_EQ(host.TextOf("BlackClock"), "0 2 : 0 0");
    // This is the fifth game, and there must still be just two sets of 64 tiles, with none left
    // behind by earlier boards.
    EXPECT_EQ(engine::Scene::FindAll<VisualChessTableTile>(engine::Among::All).size(), 2 * 64u);
    Mate();
    // The practice games request nothing, and the game that was left pays nothing. The payout path
    // is the same for both stakes, so the balance below has to tell them apart: wins net 100 and
    // 200, and the abandoned third stake costs 300.
    EXPECT_THAT(WalletCalls(), ElementsAre("/api/chess/deduct-coins/1/1", "/api/chess/add-coins/1/1/1",
                                           "/api/chess/deduct-coins/1/2", "/api/chess/add-coins/1/1/1",
                                           "/api/chess/deduct-coins/1/3"));
    EXPECT_EQ(Balance(1), 5000 + 100 + 200 - 300);
}

}  // namespace

}  // namespace chess_tests
