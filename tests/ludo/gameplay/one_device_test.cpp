/*
 * Plays offline games through the menu, board and dice, against the computer or with people
 * sharing one device, and checks the rules and what is saved. A test starts with StartOffline,
 * sets pawns with Place, then rolls or moves for one seat after another, and these calls must
 * follow the turn order that the rules give. Pawn indices count from each seat's own start, so one
 * tile has a different index for each seat. WholeGame instead plays complete games and checks the
 * tiles on each frame.
 */
#include "engine/core/time.h"
#include "engine/device/settings.h"
#include "engine/ui/image.h"
#include "ludo/gameplay/board/board_manager.h"
#include "ludo/gameplay/hud/game_finish_window_controller.h"
#include "ludo/gameplay/seats/player_operations.h"
#include "ludo/gameplay/seats/player_timer.h"
#include "ludo/net/game_room.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/user_files.h"
#include "tests/ludo/table/table_test.h"

namespace qo::ludo::gameplay {
namespace {

using game::GameManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int B = kBaseIndex;
constexpr int H = kHomeIndex;
const std::string kVersus = "Button-VsComputer";
const std::string kPassAndPlay = "Button-Pass&Play";

class OneDevice : public testing_support::TableTest {
protected:
    static restapi::MatchData Statistics() {
        return game::UserFiles::Load(game::UserFiles::kOfflineMatchData).value().match_data;
    }

    // Tiles whose power has a step count above zero also move the pawn. They are dropped, which
    // leaves those that give only another roll.
    static engine::Refs<BoardTile> ExtraRollTiles() {
        engine::Refs<BoardTile> tiles = BoardManager::Instance()->pathRef;
        std::erase_if(tiles,
                      [](auto tile) { return !tile->HasExtraTurnPower() || tile->GetPowerUpSteps() > 0; });
        return tiles;
    }
};

TEST_F(OneDevice, AWinAgainstTheComputerIsCountedAndNotPaid) {
    StartOffline(kVersus, {"Blue"});
    EXPECT_EQ(Seat(1).GetPawn(0)->ColorId(), PlayerColors::Blue);
    EXPECT_EQ(Seat(3).GetPawn(0)->ColorId(), PlayerColors::Green);
    EXPECT_EQ(BoardManager::Instance()->BoardRotation, 270);
    EXPECT_FALSE(host.Shows("Dice 2"));
    host.Wait(20);
    EXPECT_EQ(NextToRoll(), 1);
    EXPECT_EQ(Seat(1).playerTimer->countDownClock->fillAmount, 0);

    Place(1, {H, H, H, 53});
    Move(1, 3, 3);
    // The window comes about two seconds after the win: not yet at 1.9, but within the next 0.2.
    host.Wait(1.9);
    EXPECT_FALSE(host.Shows("GameFinishWindow"));
    host.Until("You win!", 0.2);
    host.Wait(1);
    EXPECT_THAT(Shown().ranking, ElementsAre(GameManager::Instance()->nameMy, "Computer 1"));
    EXPECT_EQ(
        Statistics(),
        (restapi::MatchData{
            .total_match_played = 1, .match_win_count = 1, .two_player_win_count = 1, .rank_one_count = 1}));
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
}

TEST_F(OneDevice, ASecondGameWithoutBackendOrStatisticsFileIsAsGoodAsTheFirst) {
    host.Services().Stop(services::Service::Backend);
    StartOffline(kVersus);
    // The file goes while the game is running, so the win has to be counted with nothing to add
    // to.
    game::UserFiles::Delete(game::UserFiles::kOfflineMatchData);
    Place(1, {H, H, H, 55});
    Move(1, 1, 3);
    host.Until("You win!");
    host.Wait(0.5);
    host.Tap("Button-Replay");
    EXPECT_FALSE(GameManager::Instance()->gameTypeData.baseGameType);
    host.Wait(1);
    host.Tap("Button-Start");

    host.Until("Dice 1");
    Place(3, {30, B, B, B});
    Place(1, {2, B, B, B});
    Move(1, 2, 0);
    EXPECT_EQ(Seat(3).Positions(), kAllInBase);
    EXPECT_EQ(Statistics().kill_count, 1);
    EXPECT_EQ(Statistics().total_match_played, 1);
    EXPECT_EQ(engine::Settings::GetInt("GamesPlayed"), 2);
}

TEST_F(OneDevice, TheFifthRollWithoutASixIsASix) {
    StartOffline(kPassAndPlay);
    // No values are loaded, so the dice makes its own. Four rolls without a six force the fifth,
    // and then the count begins again, as the second group of five shows.
    LoadDice(1, {});
    std::vector<int> values;
    for (int roll = 0; roll < 10; ++roll) values.push_back(Seat(1).dice->GenerateDiceValue());
    EXPECT_THAT(values, ElementsAre(1, 1, 1, 1, 6, 1, 1, 1, 1, 6));
}

TEST_F(OneDevice, TheThirdSixIsNotPlayedAndDoesNotCountNextTurn) {
    StartOffline(kPassAndPlay);
    // The first six brings the pawn out to 0 and the second takes it to 6. The third ends the
    // turn, so the pawn stays on 6.
    Move(1, 6, 0);
    Move(1, 6, 0);
    Roll(1, 6);
    EXPECT_EQ(NextToRoll(), 3);
    EXPECT_THAT(Seat(1).Positions(), ElementsAre(6, B, B, B));

    // Seat 3 has no pawn out and cannot use a 2, so the turn comes back. The next six earns
    // another roll, which shows that the count of sixes began again.
    Roll(3, 2);
    Move(1, 6, 1);
    EXPECT_EQ(NextToRoll(), 1);
}

// Seat 3's index 30 is seat 1's index 4, and its 34 is the star at 8.
TEST_F(OneDevice, OnlyALonePawnOffTheSafeTilesIsKilled) {
    StartOffline(kPassAndPlay);
    Place(1, {1, B, B, B});
    Place(3, {30, 32, 32, 34});
    Move(1, 3, 0);
    EXPECT_THAT(Seat(3).Positions(), ElementsAre(B, 32, 32, 34)) << "it is in its base before it gets there";
    ASSERT_EQ(NextToRoll(), 1);

    // From 4 to 6, which is seat 3's 32. Two pawns stand there, so neither is killed, and without
    // a kill the turn passes on.
    Move(1, 2, 0);
    ASSERT_EQ(NextToRoll(), 3);
    host.Wait(0.1);
    EXPECT_THAT(Seat(3).Positions(), ElementsAre(B, 32, 32, 34));
    // The two colours share the tile, so they are drawn 6 units to either side of its middle. Seat
    // 3's two pawns form one stack, and the first carries the number.
    const float tileX = Seat(1).GetBoardTile(6)->Position().x;
    EXPECT_FLOAT_EQ(Seat(3).GetPawn(1)->GetObject().LocalPosition().x, tileX - 6);
    EXPECT_FLOAT_EQ(Seat(1).GetPawn(0)->GetObject().LocalPosition().x, tileX + 6);
    EXPECT_FLOAT_EQ(Seat(1).GetPawn(0)->GetObject().LocalScale().x, 0.95f);
    EXPECT_EQ(host.TextOf("Pawn 3-1"), "2");
    EXPECT_EQ(host.TextOf("Pawn 1-0"), "");

    // Seat 3 has to use up its turn, so it moves a pawn that is then put back on 34. Seat 1 goes
    // from 6 to the star at 8.
    Move(3, 1, 3);
    Place(3, {B, 32, 32, 34});
    Move(1, 2, 0);
    EXPECT_THAT(Seat(3).Positions(), ElementsAre(B, 32, 32, 34));
    EXPECT_EQ(NextToRoll(), 3);
}

TEST_F(OneDevice, OfTwoLoneOpponentsTheOneInTheEarlierPlaceIsKilled) {
    StartOffline(kPassAndPlay, {"4Players"});
    // Blue leaves, and Yellow, though it comes last, takes the place ahead of Green.
    Place(4, {17, B, B, B});
    // Starts lie 13 tiles apart, so seat 4's 17, seat 2's 43 and seat 3's 30 are all the tile that
    // seat 1 calls 4.
    Place(2, {43, B, B, B});
    // Freeing the first place before seat 3 arrives makes the order on the tile differ from the
    // order of arrival, so the kill shows which one counts.
    Place(4, kAllInBase);
    Place(3, {30, B, B, B});
    Place(1, {1, B, B, B});
    Move(1, 3, 0);
    EXPECT_EQ(Seat(3).Positions(), kAllInBase);
    EXPECT_THAT(Seat(2).Positions(), ElementsAre(43, B, B, B));
}

TEST_F(OneDevice, HomeTakesAnExactRollAndFourPlayersPlayToTheThirdWinner) {
    StartOffline(kPassAndPlay, {"4Players"});
    Place(1, {53, H, H, 55});
    for (const int seat : {2, 3, 4}) Place(seat, {H, H, H, 55});
    // 53 and 4 make 57, one past home, so nothing moves and the turn passes. Seat 2 then finishes
    // first, and seats 3 and 4 roll too much for their pawns on 55.
    Roll(1, 4);
    Move(2, 1, 3);
    Roll(3, 2);
    Roll(4, 6);
    Move(1, 3, 0);
    ASSERT_EQ(NextToRoll(), 1);
    Move(1, 1, 3);
    ASSERT_EQ(NextToRoll(), 3) << "a winner gets no extra roll, and is skipped";
    EXPECT_EQ(host.log.Count("Player won : PlayerId=2,"), 1);
    EXPECT_EQ(host.TextOf("Rank 1"), "2nd");

    Roll(3, 2);
    Move(4, 1, 3);
    host.Until("GameFinishWindow", 3);
    host.Wait(1);
    EXPECT_THAT(Shown().ranking, ElementsAre("Player 2", "Player 1", "Player 4", "Player 3"));
    EXPECT_THAT(Requests("add-coins"), IsEmpty());
    host.Back();
    host.Until(kVersus, 3);
}

TEST_F(OneDevice, ASlingFlingsAndAnExtraRollTileMovesOn) {
    StartOffline(kVersus, {"Sling"});
    ASSERT_EQ(ExtraRollTiles().size(), 4u);
    Place(1, {17, B, B, B});
    Place(3, {48, B, B, B});
    // The pawn lands on 20 and is flung two further, to 22, which is seat 3's 48.
    Move(1, 3, 0);
    EXPECT_EQ(Seat(1).Positions()[0], 22);
    EXPECT_EQ(Seat(3).Positions(), kAllInBase) << "the kill is where the fling ends";
    ASSERT_EQ(NextToRoll(), 1);

    const engine::Ref<BoardTile> used = ExtraRollTiles().front();
    Place(1, {Seat(1).GetBoardTileIndex(used) - 1, B, B, B});
    Move(1, 1, 0);
    EXPECT_EQ(NextToRoll(), 1);
    // The used tile loses its power, yet there are four such tiles again, so another one has taken
    // it over.
    EXPECT_FALSE(used->Power());
    EXPECT_EQ(ExtraRollTiles().size(), 4u);
    host.Step(2);
    EXPECT_EQ(engine::Scene::FindAll<AdditioalRollPowerup>().size(), 4u);

    // The computer is flung as far as a person is.
    Place(1, kAllInBase);
    Place(3, {4, B, B, B});
    // Seat 1 has no pawn out and cannot use its 2, so the computer plays this 3: from 4 to 7, then
    // flung on to 9.
    LoadDice(3, {3});
    Roll(1, 2);
    host.Until([] { return Seat(3).Positions()[0] != 4; }, 10);
    EXPECT_EQ(Seat(3).Positions()[0], 9);
}

TEST_F(OneDevice, TheComputerChoosesByItsTable) {
    using restapi::BotType;
    // The field pawn is the one of the computer's pawns that must be chosen. For a kill before
    // shelter, pawn 1 goes from 10 to 12, the opponent's 38, although pawn 0 could reach shelter
    // on 21. For stalking, the opponent's 31 is the computer's 5, so pawn 1 goes from 2 to 4 and
    // stops just behind it. A roll of 4 would overtake it, so the furthest pawn moves instead.
    struct Case {
        const char* what;
        BotType level;
        SeatPositions own, opponent;
        Byte roll;
        int pawn;
    };
    // The opponent's index is the own one plus or minus 26.
    const Case cases[] = {
        {"out before home", BotType::Hard, {50, B, H, H}, kAllInBase, 6, 1},
        {"home before a kill", BotType::Hard, {10, 54, H, H}, {38, B, B, B}, 2, 1},
        {"a kill before shelter", BotType::Hard, {19, 10, H, H}, {38, B, B, B}, 2, 1},
        {"the further of two kills", BotType::Hard, {10, 15, H, H}, {38, 43, B, B}, 2, 1},
        {"shelter before flight", BotType::Hard, {30, 6, H, H}, {2, B, B, B}, 2, 1},
        {"flight before stalking", BotType::Hard, {40, 15, H, H}, {17, 38, B, B}, 2, 1},
        {"stalking", BotType::Hard, {30, 2, H, H}, {31, B, B, B}, 2, 1},
        {"no overtaking", BotType::Hard, {29, 2, H, H}, {31, B, B, B}, 4, 0},
        {"the furthest", BotType::Easy, {10, 30, 30, H}, {38, B, B, B}, 2, 1},
    };
    StartOffline(kVersus);
    for (const Case& test : cases) {
        GameManager::Instance()->providedBotType = test.level;
        Place(3, test.own);
        Place(1, test.opponent);
        Seat(3).playerOperation->ReadyToMovePawn(test.roll);
        EXPECT_EQ(Seat(3).playerOperation->GetPawnForAutoMovement(), test.pawn) << test.what;
    }
}

TEST_F(OneDevice, AnUndoInARoomThatOffersItReplacesTheRollAtARisingCost) {
    StartOffline(kPassAndPlay);
    Seat(1).ludoGameRoom = std::make_shared<networking::LudoGameRoom>(1, true, false, false, false);
    GameManager::Instance()->payoutCrystal = 6;
    Place(1, {10, 20, B, B});
    // The 4 is what the undo brings in place of the 2, so pawn 0 ends on 14 and not on 12. It
    // costs 2 of the 6 crystals.
    LoadDice(1, {4});
    Roll(1, 2);
    host.TapWhenReady("Button-Undo");
    host.TapWhenReady("Pawn 1-0");
    EXPECT_EQ(Seat(1).GetPawn(0)->FinalTileIndex(), 14);
    EXPECT_EQ(GameManager::Instance()->payoutCrystal, 4);

    // Seat 3 has all its pawns in the base, so a 1 hands the turn back. Four crystals are left,
    // one too few for the second undo.
    Roll(3, 1);
    Roll(1, 2);
    host.Wait(1);
    EXPECT_FALSE(host.CanTap("Button-Undo")) << "the next one costs five";
}

TEST_F(OneDevice, HintsLetTapsThroughAndAreShownOnce) {
    StartOffline(kPassAndPlay);
    EXPECT_TRUE(host.Shows("Tap your dice"));
    Roll(1, 6);
    EXPECT_TRUE(host.Shows("Tap a glowing pawn"));
    host.TapWhenReady("Pawn 1-2");
    EXPECT_FALSE(host.Shows("Tutorial"));

    host.Restart();
    StartOffline(kPassAndPlay);
    Roll(1, 6);
    EXPECT_FALSE(host.Shows("Tutorial"));
}

struct WholeGameCase {
    std::string name;
    std::string menuButton;
    std::vector<std::string> toggles;
    size_t seats;
};

class WholeGame : public OneDevice, public testing::WithParamInterface<WholeGameCase> {
protected:
    /// Acts for the seats that would wait for a tap.
    static void PlayForPeople() {
        for (const engine::Ref<Player>& seat : PlayerManager::Instance()->ActivePlayers()) {
            if (seat->dice->arrowObject->IsActive()) seat->dice->OnDiceRoll();
            if (std::ranges::any_of(seat->pawns, [](auto pawn) { return pawn->highlight->IsActive(); })) {
                seat->playerOperation->MovePawnAutomatically();
            }
        }
    }

    /// Each pawn that stands on the board is listed by its own tile, and by no other.
    static void CheckTiles() {
        // Goes up for each pawn at rest on the board, then down by the pawns that the tiles list.
        // It ends at zero only if no tile lists a pawn too many.
        int standing = 0;
        for (const engine::Ref<Player>& seat : PlayerManager::Instance()->ActivePlayers()) {
            for (const engine::Ref<Pawn>& pawn : seat->pawns) {
                ASSERT_TRUE(IsPosition(pawn->CurrentTileIndex()));
                // A moving pawn is not counted, so no tile may list it until it arrives.
                if (pawn->IsMoving() || pawn->CurrentTileIndex() == kBaseIndex) continue;
                ++standing;
                const auto listed = seat->GetBoardTile(pawn->CurrentTileIndex())->GetPawnOf(pawn->ColorId());
                ASSERT_EQ(std::ranges::count(listed, pawn), 1);
            }
        }
        const BoardManager& board = *BoardManager::Instance();
        for (const auto& tile : board.pathRef) standing -= tile->GetPawnCount();
        for (const auto& tile : board.homePathRef) standing -= tile->GetPawnCount();
        ASSERT_EQ(standing, 0);
    }
};

TEST_P(WholeGame, EndsWithAFullRankingAndNoPawnAstray) {
    constexpr int kMostFrames = 40'000;
    StartOffline(GetParam().menuButton, GetParam().toggles);
    // The rules do not depend on the pace, and a game takes many minutes.
    engine::Time::SetScale(20);
    for (int frame = 0; !host.Find<controller::GameFinishWindowController>(); ++frame) {
        ASSERT_LT(frame, kMostFrames);
        PlayForPeople();
        host.Step();
        // An ASSERT inside CheckTiles returns only from CheckTiles. The failure has to be passed
        // on here to stop the game at the frame where it arose.
        ASSERT_NO_FATAL_FAILURE(CheckTiles());
        host.log.Clear();
    }
    host.Wait(1);
    const testing_support::ShownTable shown = Shown();
    ASSERT_EQ(std::set(shown.ranking.begin(), shown.ranking.end()).size(), GetParam().seats);
    for (const std::string& name : shown.ranking) {
        EXPECT_EQ(shown.pawns.at(name) == kAllHome, name != shown.ranking.back()) << name;
    }
}

std::vector<WholeGameCase> WholeGameCases() {
    std::vector<WholeGameCase> cases;
    for (const std::string mode : {"Normal", "Sling"}) {
        for (const size_t seats : {2, 3, 4}) {
            const std::string count = fmt::format("{}Players", seats);
            cases.push_back({mode + count + "PassAndPlay", kPassAndPlay, {count, mode}, seats});
            // Games against the computer have two or four seats. Each mode gives 3 shared games
            // and 2 times 3 against the computer, 18 cases in all.
            if (seats == 3) continue;
            for (const std::string level : {"Easy", "Medium", "Hard"}) {
                cases.push_back({mode + count + level, kVersus, {count, mode, level, "Yellow"}, seats});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Every, WholeGame, testing::ValuesIn(WholeGameCases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace qo::ludo::gameplay
