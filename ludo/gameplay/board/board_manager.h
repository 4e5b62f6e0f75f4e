#pragma once

#include <vector>

#include "engine/core/template.h"
#include "ludo/framework/auto_singleton_manager.h"
#include "ludo/gameplay/rules/positions.h"
#include "ludo/session/game_type_data.h"

namespace qo::ludo::gameplay {

class BoardTile;
class SlingController;

/// The board: its tiles, its turn towards the local player, and its power-ups.
class BoardManager : public AutoSingletonManager<BoardManager> {
public:
    /// The picture, which is all that turns.
    engine::Ref<engine::Object> board;
    /// Inside `board`, and turned back by as much: tiles, pawns and labels.
    engine::Ref<engine::Object> antiBoard;
    /// The shared track, in walking order.
    engine::Refs<BoardTile> pathRef;
    engine::Refs<BoardTile> homePathRef;
    engine::Template slingControllerTemplate;
    utilityScripts::MyGameMode gameMode = utilityScripts::MyGameMode::Normal;
    /// In degrees.
    float BoardRotation = 0;

    void Init(utilityScripts::MyGameMode mode);
    void SetBoardRotation();
    // These three act only in Sling mode.
    void AddSlingController();
    void InitSlingController();
    /// Waits for the controller if there is none yet.
    void SetAdditionalRoll(int senderPlayerId, std::vector<Byte> indices);

    engine::Ref<BoardTile> GetTile(int index) const { return pathRef.at(static_cast<size_t>(index)); }
    /// -1 for a tile that is not on the track.
    int GetTileIndex(engine::Ref<BoardTile> tile) const;
    void ResetAllTiles();

private:
    bool IsSlingMode() const { return gameMode == utilityScripts::MyGameMode::Sling; }
    engine::Routine HandOverAdditionalRoll(int senderPlayerId, std::vector<Byte> indices);

    engine::Ref<SlingController> slingController;
};

}  // namespace qo::ludo::gameplay
