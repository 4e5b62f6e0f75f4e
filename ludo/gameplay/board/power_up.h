#pragma once

#include <functional>

#include "engine/core/object.h"

namespace qo::ludo::gameplay {

class BoardTile;
class SlingController;

enum class PowerUps { Sling = 0, AdditionalRoll = 1 };

/// Something that lies on a tile and acts on the pawn that lands there.
class IPowerUp : public engine::Component {
public:
    virtual PowerUps PowerUp() const = 0;
    void Init(engine::Ref<SlingController> controller, engine::Ref<BoardTile> tile) {
        slingController = controller;
        boardTile = tile;
    }
    virtual bool ShouldGiveAdditionalRoll() const = 0;
    /// A move has ended on its tile.
    virtual void ConsumePower() = 0;
    /// How many tiles it flings a pawn on.
    virtual int GetAdditionalSteps() const = 0;
    virtual void DestroyPower() = 0;

protected:
    engine::Ref<BoardTile> boardTile;
    engine::Ref<SlingController> slingController;
};

/// Flings a pawn on and gives another roll. It stays for the whole game.
class SlingPowerup : public IPowerUp {
public:
    static constexpr int kFlingTiles = 2;

    PowerUps PowerUp() const override { return PowerUps::Sling; }
    bool ShouldGiveAdditionalRoll() const override { return true; }
    void ConsumePower() override {}
    int GetAdditionalSteps() const override { return kFlingTiles; }
    void DestroyPower() override {}
};

/// Gives another roll once, and then jumps to another tile.
class AdditioalRollPowerup : public IPowerUp {
public:
    PowerUps PowerUp() const override { return PowerUps::AdditionalRoll; }
    bool ShouldGiveAdditionalRoll() const override { return true; }
    void ConsumePower() override;
    int GetAdditionalSteps() const override { return 0; }
    void DestroyPower() override { GetObject().Destroy(); }

    /// Runs `action` at the end of the frame.
    static engine::Routine WaitForFrame(std::function<void()> action);
};

}  // namespace qo::ludo::gameplay
