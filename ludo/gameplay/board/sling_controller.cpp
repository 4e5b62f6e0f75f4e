/*
 * Puts slings on fixed track tiles at creation and extra-roll power-ups on random ones. The random
 * ones take a round trip: indices are chosen and sent as an event, and only SetAdditionalRoll,
 * given the announced list, changes the board. The indices count along one player's path, so they
 * must be turned into tiles through that same player, whose id is kept for later updates.
 */
#include "ludo/gameplay/board/sling_controller.h"

#include "engine/core/random.h"
#include "ludo/gameplay/board/board_manager.h"
#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"

namespace qo::ludo::gameplay {
namespace {

constexpr int kLastPowerUpIndex = 51;

}  // namespace

// Links both ways: the power learns its tile and controller, and the tile learns its power.
engine::Ref<engine::Object> SlingController::Place(const engine::Template& powerUp, BoardTile& tile) {
    const engine::Ref<engine::Object> object = engine::Instantiate(powerUp, tile.GetObject());
    const engine::Ref<IPowerUp> power = object->Get<IPowerUp>();
    power->Init(this, tile);
    tile.SetPower(power);
    return object;
}

void SlingController::InitSlingPower() {
    const engine::Ref<BoardManager> board = BoardManager::Instance();
    for (const Byte index : slingTilesIndices) {
        BoardTile& tile = *board->GetTile(index);
        const engine::Vec3 fling =
            board->GetTile(index + SlingPowerup::kFlingTiles)->Position() - tile.Position();
        // Turns the sling towards the tile it flings to. A target straight above, such as an
        // offset of (0, 5), gives 90 degrees.
        Place(slingTemplate, tile)->SetLocalEuler({0, 0, glm::degrees(std::atan2(fling.y, fling.x))});
    }
}

std::optional<Byte> SlingController::GenerateAdditionalRollIndex(
    const Player& referencePlayer, const engine::Refs<BoardTile>& avoidTheseTiles) {
    std::vector<Byte> candidates;
    for (Byte index = 0; index <= kLastPowerUpIndex; ++index) {
        const engine::Ref<BoardTile> tile = referencePlayer.GetBoardTile(index);
        // Free means unprotected, without pawns and without any power, slings included.
        const bool isFree = !tile->isProtectedPlace && tile->GetPawnCount() == 0 && !tile->Power();
        if (isFree && std::ranges::count(avoidTheseTiles, tile) == 0) candidates.push_back(index);
    }
    if (candidates.empty()) return std::nullopt;
    return engine::Random().Pick(candidates);
}

void SlingController::InitAdditionalRollPower() {
    const Player& me = *PlayerManager::Instance()->MyPlayer();
    engine::Refs<BoardTile> taken;
    std::vector<Byte> chosen;
    for (int count = 0; count < noOfAdditionalRollPowers; ++count) {
        // Chosen tiles hold no power until the announcement arrives, so taken is what keeps one
        // tile from being picked twice.
        const std::optional<Byte> index = GenerateAdditionalRollIndex(me, taken);
        if (!index) break;
        taken.push_back(me.GetBoardTile(*index));
        chosen.push_back(*index);
    }
    GamePlayManager::Instance()->SendExtraDiceIndiceUpdateEvent(me.PlayerId(), chosen);
}

void SlingController::SetAdditionalRoll(int senderPlayerId, const std::vector<Byte>& indices) {
    const engine::Ref<Player> sender = PlayerManager::Instance()->GetPlayer(senderPlayerId);
    if (!sender) return;
    cachedSenderPlayerId = senderPlayerId;

    for (const engine::Ref<BoardTile>& tile : BoardManager::Instance()->pathRef) tile->RemovePower();
    additionalRollTilesIndices.clear();
    for (const Byte index : indices) {
        const engine::Ref<BoardTile> tile = sender->GetBoardTile(index);
        // A repeated index is skipped here too, since its first placement has already given the
        // tile a power.
        if (!tile || tile->Power() || tile->isProtectedPlace) continue;
        Place(additionalRollTemplate, *tile);
        additionalRollTilesIndices.push_back(index);
    }
}

// Needs an earlier SetAdditionalRoll, which sets the reference player. With 5, 20 and 33 on the
// board and 20 used, 5 and 33 stay and a new index, say 41, is added; if no tile is free, the list
// is one shorter. The stored list is left unchanged until the announcement returns.
void SlingController::UpdateAdditionalRoll(BoardTile& tileHavingLastPower) {
    const Player& reference = *PlayerManager::Instance()->GetPlayer(cachedSenderPlayerId);
    std::vector<Byte> indices = additionalRollTilesIndices;
    std::erase(indices, reference.GetBoardTileIndex(tileHavingLastPower));
    if (const std::optional<Byte> index = GenerateAdditionalRollIndex(reference, {}))
        indices.push_back(*index);
    GamePlayManager::Instance()->SendExtraDiceIndiceUpdateEvent(cachedSenderPlayerId, indices);
}

}  // namespace qo::ludo::gameplay
