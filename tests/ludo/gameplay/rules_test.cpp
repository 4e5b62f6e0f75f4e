/*
 * Checks the rules that need no scene: final ranking, board geometry, seat order, room membership,
 * the byte form of records and the ledger of turns. Each test calls the code directly with small
 * hand-made values. Snapshot supplies one sound game state, which the record test writes and reads
 * back and the ledger test uses both as its start and as an outdated state to be corrected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ludo/gameplay/board/board_layout.h"
#include "ludo/gameplay/rules/gameplay_utility.h"
#include "ludo/gameplay/rules/ranking.h"
#include "ludo/gameplay/types/turn_ledger.h"
#include "ludo/net/game_room.h"
#include "ludo/net/player_info.h"
#include "ludo/net/relay_gameplay_manager.h"

namespace qo::ludo::gameplay {
namespace {

using networking::PlayerInfo;
using testing::ElementsAre;
using Ids = std::vector<int>;

TEST(Ranking, EndsTheGameWhenAtMostOneIsStillPlaying) {
    struct Case {
        Ids seated, winners, leavers;
        std::optional<Ids> ranking;
    };
    // Winners come first in the order they won, then the one still playing, then the leavers with
    // the latest first. With nobody home and 2, 4 and 1 leaving in that order, 3 is the only one
    // left, so the ranking is 3, 1, 4, 2. While two or more still play there is no ranking.
    const Case cases[] = {
        {{1, 2}, {}, {}, std::nullopt},
        {{1, 2}, {2}, {}, Ids{2, 1}},
        {{1, 2}, {}, {1}, Ids{2, 1}},
        {{1, 2, 3, 4}, {3, 1}, {}, std::nullopt},
        {{1, 2, 3, 4}, {3, 1, 4}, {}, Ids{3, 1, 4, 2}},
        {{1, 2, 3, 4}, {3}, {2}, std::nullopt},
        {{1, 2, 3, 4}, {3, 1}, {2}, Ids{3, 1, 4, 2}},
        {{1, 2, 3, 4}, {}, {2, 4, 1}, Ids{3, 1, 4, 2}},
        // A winner who leaves keeps the win, and ids that have no seat count for nothing.
        {{1, 2, 3}, {2, 3}, {2}, Ids{2, 3, 1}},
        {{1, 2, 3}, {7, 8}, {9}, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FinalRanking(test.seated, test.winners, test.leavers), test.ranking)
            << testing::PrintToString(test.winners) << testing::PrintToString(test.leavers);
    }
}

TEST(BoardLayout, EveryPathIsAnUnbrokenWalkToTheCentre) {
    using namespace layout;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        std::vector<engine::Vec2> path;
        for (int index = 0; index <= kLastTrackIndex; ++index)
            path.push_back(TrackPoint(TrackIndex(seat, index)));
        for (int step = 0; step < kColumnTiles; ++step) path.push_back(ColumnPoint(seat, step));
        for (size_t index = 1; index < path.size(); ++index) {
            const engine::Vec2 step = glm::abs(path[index] - path[index - 1]);
            // The larger of the two distances must be one cell, so a diagonal step at a corner
            // passes as well. The count after it makes sure that a path visits no point twice.
            EXPECT_EQ(std::max(step.x, step.y), kCellUnits) << seat << " " << index;
            EXPECT_EQ(std::ranges::count(path, path[index]), 1);
        }
        EXPECT_EQ(glm::length(path.back()), kCellUnits);
    }
}

TEST(SeatArrangement, LeavesGapsForEmptySeats) {
    const auto arrange = networking::RelayGameplayManager::GetSeatArrangements;
    // A zero marks an empty seat. Two players sit opposite each other, three fill the first seats,
    // and the given order is kept with bots last. Five do not fit into four seats, which gives an
    // empty result instead of a shortened one.
    EXPECT_THAT(arrange({3, 5}, {}), ElementsAre(3, 0, 5, 0));
    EXPECT_THAT(arrange({2}, {-100}), ElementsAre(2, 0, -100, 0));
    EXPECT_THAT(arrange({1, 2}, {-100}), ElementsAre(1, 2, -100, 0));
    EXPECT_THAT(arrange({4, 1}, {-100, -101}), ElementsAre(4, 1, -100, -101));
    EXPECT_THAT(arrange({1, 2, 3}, {-100, -101}), ElementsAre());
}

TEST(GameRoom, SeatsEachIdOnceAndNobodyAfterAReset) {
    const auto user = [](int id) {
        return std::make_shared<networking::User>(id, 7, "Ann", PlayerColors::Blue, PlayerType::Bot, 2, "x");
    };
    networking::GameRoom room(5);
    EXPECT_TRUE(room.AddUser(user(1)));
    EXPECT_FALSE(room.AddUser(user(1)));
    EXPECT_FALSE(room.AddUser(nullptr));
    room.RemoveUser(2);
    EXPECT_EQ(room.ToString(), " player id 1 user name Ann avatar id 2 fbid x color Blue player_type Bot\n");
    room.Reset();
    // Id 2 was never seated, so it is the reset that refuses it and not the check for repeated
    // ids.
    EXPECT_FALSE(room.AddUser(user(2)));
    EXPECT_FALSE(room.TryGetClient());
}

ReSyncStateData Snapshot() {
    ReSyncStateData data;
    data.TurnOrder = {2, -100};
    // Player 2's pawns cover both ends of the allowed range, -1 in the base and 56 at home.
    data.PawnPositions = {{2, {-1, 0, 30, 56}}, {-100, kAllInBase}};
    data.PlayerDiceValues = {{2, 4}, {-100, 0}};
    data.CurrentPlayerTurn = 2;
    data.GameState = GameState::PawnSelect;
    return data;
}

TEST(Records, ReadBackOnlyTheirOwnClassAndSoundValues) {
    using namespace GamePlayUtility;
    const wire::Bytes player = ObjectToByteArray(PlayerInfo(std::nullopt, -100, 77, "ignored", 3, 2));
    const auto info = ByteArrayToObject<PlayerInfo>(player);
    ASSERT_TRUE(info);
    EXPECT_EQ(
        std::tuple(info->PlayerName.has_value(), info->ActorNo, info->AccountNo, info->AvatarId, info->Color),
        std::tuple(false, -100, 77, 3, 2));
    EXPECT_FALSE(ByteArrayToObject<ReSyncStateData>(player));

    ReSyncStateData data = Snapshot();
    const auto copy = ByteArrayToObject<ReSyncStateData>(ObjectToByteArray(data));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->PawnPositions, data.PawnPositions);
    EXPECT_EQ(copy->PlayerDiceValues, data.PlayerDiceValues);
    EXPECT_EQ(copy->GameState, GameState::PawnSelect);
    // 57 is one past home. The record can still be written, but reading it gives nothing at all,
    // not a record with that pawn left out.
    data.PawnPositions[2][0] = 57;
    EXPECT_FALSE(ByteArrayToObject<ReSyncStateData>(ObjectToByteArray(data)));
}

TEST(TurnLedger, AcceptsEachStepOnceAndOnlyFromThePlayerWhoseTurnItIs) {
    const auto roll = [](int player, Byte value) { return DiceRollData(player, value, 0, false, false); };
    const auto move = [](int player, int tile, Byte value) {
        return PawnMoveData(player, 2, tile, value, kNoClock, false, false);
    };
    TurnLedger ledger;
    EXPECT_FALSE(ledger.AcceptRoll(roll(0, 3)));
    ledger.Start(2, Snapshot().PawnPositions);
    // Pawn 2 stands on 30, so a 3 takes it to 33, but there is no roll to spend yet.
    EXPECT_FALSE(ledger.AcceptMove(move(2, 33, 3), 33));
    EXPECT_FALSE(ledger.AcceptRoll(roll(-100, 3)));
    EXPECT_TRUE(ledger.AcceptRoll(roll(2, 3)));
    EXPECT_FALSE(ledger.AcceptRoll(roll(2, 6)));
    // The tile fits the value here, but the value is not the accepted roll of 3. The next line has
    // the right value and a tile other than the expected 33.
    EXPECT_FALSE(ledger.AcceptMove(move(2, 36, 6), 36));
    EXPECT_FALSE(ledger.AcceptMove(move(2, 56, 3), 33));
    EXPECT_TRUE(ledger.AcceptMove(move(2, 33, 3), 33));
    EXPECT_FALSE(ledger.AcceptMove(move(2, 33, 3), 33));

    ReSyncStateData stale = Snapshot();
    // Describe writes what the ledger has accepted over the older state: the roll goes from 4 to 3
    // and pawn 2 from 30 to 33, while the other pawns stay.
    ledger.Describe(stale);
    EXPECT_EQ(stale.GameState, GameState::PawnMove);
    EXPECT_EQ(stale.PlayerDiceValues[2], 3);
    EXPECT_THAT(stale.PawnPositions[2], ElementsAre(-1, 0, 33, 56));
}

}  // namespace
}  // namespace qo::ludo::gameplay
