#pragma once

#include <vector>

#include "ludo/gameplay/board/power_up.h"
#include "ludo/gameplay/rules/player_colors.h"

namespace qo::ludo::gameplay {

class Pawn;

/// One tile: the pawns that stand on it, how they are laid out there, and its power-up.
class BoardTile : public engine::Component {
public:
    /// One colour's pawns on the tile.
    struct Stack {
        PlayerColors color;
        engine::Refs<Pawn> pawns;
    };

    /// No pawn is killed here.
    bool isProtectedPlace = false;

    /// In the space that tiles and pawns share.
    engine::Vec3 Position() const { return GetObject().LocalPosition(); }

    void AddPawn(Pawn& pawn);
    void RemovePawn(Pawn& pawn);
    /// The colours that are here. A colour that arrives takes the place that was vacated last, or else a new
    /// one at the end. This order decides who is killed.
    std::vector<Stack> GetPawns() const;
    engine::Refs<Pawn> GetPawnOf(PlayerColors colour) const;
    int GetPawnCount() const;
    int GetPawnCountOf(PlayerColors colour) const { return static_cast<int>(GetPawnOf(colour).size()); }
    int GetPawnCountExcept(PlayerColors colour) const { return GetPawnCount() - GetPawnCountOf(colour); }
    /// Tells each pawn how many of its colour are here.
    void SetPawnCount();
    /// Spreads the colours across the tile. Pawns of one colour share a spot.
    void RepositionPawnsMethod();

    engine::Ref<IPowerUp> Power() const { return power; }
    void SetPower(engine::Ref<IPowerUp> p) { power = p; }
    bool HasExtraTurnPower() const { return power && power->ShouldGiveAdditionalRoll(); }
    int GetPowerUpSteps() const { return power ? power->GetAdditionalSteps() : 0; }
    void ConsumePower();
    /// A sling stays.
    void RemovePower();
    /// Forgets the pawns, and removes the power-up.
    void ResetTile();

private:
    Stack* Find(PlayerColors colour);
    void OnPawnsChanged();

    /// An entry without pawns is a vacated place.
    std::vector<Stack> pawnsDict;
    std::vector<size_t> vacatedPlaces;
    engine::Ref<IPowerUp> power;
};

}  // namespace qo::ludo::gameplay
