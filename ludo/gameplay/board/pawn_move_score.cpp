// How much the computer likes a pawn's move.

#include "engine/core/random.h"
#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/board/pawn.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {
namespace {

// Only the order of these values within one level matters here. The hard level returns the first
// that applies, from 900 down to 300, while the two medium values rank shelter above an opponent.
constexpr int kLeavesBase = 1000;
constexpr int kReachesHome = 900;
constexpr int kMeetsOpponent = 800;
constexpr int kFindsShelter = 700;
constexpr int kTakesPowerUp = 600;
constexpr int kFlees = 400;
constexpr int kStalks = 300;
constexpr int kEasyScore = 100;
constexpr int kMediumFindsShelter = 800;
constexpr int kMediumMeetsOpponent = 700;

bool FindsShelter(const BoardTile& from, const BoardTile& to) {
    return !from.isProtectedPlace && to.isProtectedPlace;
}

}  // namespace

// The base check comes before the level, so a pawn in base scores 1000 with a six and 0 otherwise
// for every bot. For the rest, steps must lead to an existing tile, because the target is
// dereferenced unchecked.
int Pawn::GetMoveScore(int steps, restapi::BotType level) const {
    if (currentTileIndex == kBaseIndex) return steps == kSix ? kLeavesBase : 0;
    if (level == restapi::BotType::Easy) {
        engine::Log::Info("[Pawn] :: Returned for Easy Bot Logic");
        return kEasyScore;
    }
    if (level != restapi::BotType::Medium) return GetHardMoveScore(steps);

    // At this level it thinks of only one thing at a time.
    engine::Log::Info("[Pawn] :: Returned for Medium Bot Logic");
    const BoardTile& target = *TileAt(currentTileIndex + steps);
    // The coin is tossed on each call, so two pawns compared in one turn may be judged by
    // different wishes.
    if (engine::Random().Chance(0.5f)) {
        return FindsShelter(*TileAt(currentTileIndex), target) ? kMediumFindsShelter : 0;
    }
    return target.GetPawnCountExcept(_colorId) > 0 ? kMediumMeetsOpponent : 0;
}

int Pawn::GetHardMoveScore(int steps) const {
    engine::Log::Info("[Pawn] :: Following for Hard Bot Logic");
    const auto hasOpponent = [this](int index) {
        return IsOnPath(index) && TileAt(index)->GetPawnCountExcept(_colorId) > 0;
    };
    const int targetIndex = currentTileIndex + steps;
    const BoardTile& target = *TileAt(targetIndex);
    const bool isSlingMode =
        game::GameManager::Instance()->gameTypeData.gameMode == utilityScripts::MyGameMode::Sling;

    if (targetIndex == kHomeIndex) return kReachesHome;
    if (hasOpponent(targetIndex)) return kMeetsOpponent;
    if (FindsShelter(*TileAt(currentTileIndex), target)) return kFindsShelter;
    if (isSlingMode && (target.HasExtraTurnPower() || target.GetPowerUpSteps() > 0)) return kTakesPowerUp;
    // Looks back at most six tiles and stops short of the start tile.
    for (int behind = 1; behind <= kSix && currentTileIndex - behind > kStartIndex; ++behind) {
        if (hasOpponent(currentTileIndex - behind)) return kFlees;
    }
    for (int ahead = 1; ahead <= kSix; ++ahead) {
        // The nearest opponent ahead decides alone. With steps 3, one standing 5 ahead is still in
        // front afterwards and gives 300; one standing 2 ahead would be passed and gives 0,
        // whoever stands beyond.
        if (hasOpponent(currentTileIndex + ahead)) return ahead >= steps ? kStalks : 0;
    }
    return 0;
}

}  // namespace qo::ludo::gameplay
