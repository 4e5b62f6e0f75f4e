#pragma once

#include <optional>
#include <vector>

#include "engine/core/template.h"
#include "ludo/gameplay/rules/positions.h"

namespace qo::ludo::gameplay {

class BoardTile;
class Player;

/// Lays out the power-ups of a game in Sling mode. Extra-roll tiles are announced through the game type,
/// as indices on one seat's path, and appear when the announcement comes back.
class SlingController : public engine::Component {
public:
    /// Indices into the board's track.
    std::vector<Byte> slingTilesIndices;
    engine::Template slingTemplate;
    engine::Template additionalRollTemplate;
    int noOfAdditionalRollPowers = 0;

    /// Chooses and announces the game's first extra-roll tiles.
    void InitAdditionalRollPower();
    void Init() { InitAdditionalRollPower(); }
    /// Replaces the extra-roll tiles by the announced ones.
    void SetAdditionalRoll(int senderPlayerId, const std::vector<Byte>& indices);
    /// Announces the same tiles, with a new one for that which has been used.
    void UpdateAdditionalRoll(BoardTile& tileHavingLastPower);
    /// A random free, unprotected tile of that seat's path; nothing when there is none.
    static std::optional<Byte> GenerateAdditionalRollIndex(const Player& referencePlayer,
                                                           const engine::Refs<BoardTile>& avoidTheseTiles);

private:
    void OnCreate() override { InitSlingPower(); }
    void InitSlingPower();
    engine::Ref<engine::Object> Place(const engine::Template& powerUp, BoardTile& tile);

    std::vector<Byte> additionalRollTilesIndices;
    /// The seat on whose path those indices lie.
    int cachedSenderPlayerId = -1;
};

}  // namespace qo::ludo::gameplay
