/*
 * Turns the board picture towards the local player and, in Sling mode, looks after a single
 * power-up controller. `Init` stores the mode before anything else, because the sling methods test
 * it and do nothing in other modes. An additional roll may come in before the controller exists,
 * so a routine holds its indices until then.
 */
#include "ludo/gameplay/board/board_manager.h"

#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/board/sling_controller.h"
#include "ludo/gameplay/rules/gameplay_utility.h"
#include "ludo/net/room_manager.h"

namespace qo::ludo::gameplay {

void BoardManager::Init(utilityScripts::MyGameMode mode) {
    gameMode = mode;
    SetBoardRotation();
    AddSlingController();
}

void BoardManager::SetBoardRotation() {
    // The room's record of the local player is what the pawns take their colour from.
    const networking::UserPtr me = networking::RoomManager::Instance()->gameRoom()->TryGetClient();
    BoardRotation = static_cast<float>(GamePlayUtility::GetBoardRotationAngle(me->PlayerColor));
    board->SetWorldEuler({0, 0, BoardRotation});
    // Cancels the parent's turn: with the picture at 90 degrees, its child gets -90, and the pawns
    // and labels stay upright.
    antiBoard->SetLocalEuler({0, 0, -BoardRotation});
}

void BoardManager::AddSlingController() {
    if (!IsSlingMode() || slingController) return;
    slingController = engine::Instantiate(slingControllerTemplate, GetObject())->Get<SlingController>();
}

void BoardManager::InitSlingController() {
    if (IsSlingMode() && slingController) slingController->InitAdditionalRollPower();
}

void BoardManager::SetAdditionalRoll(int senderPlayerId, std::vector<Byte> indices) {
    if (IsSlingMode()) Run(HandOverAdditionalRoll(senderPlayerId, std::move(indices)));
}

// Takes the list by value, since the routine can wait for frames after the caller's own list is
// gone.
engine::Routine BoardManager::HandOverAdditionalRoll(int senderPlayerId, std::vector<Byte> indices) {
    while (!slingController) co_await engine::NextFrame();
    slingController->SetAdditionalRoll(senderPlayerId, indices);
}

int BoardManager::GetTileIndex(engine::Ref<BoardTile> tile) const {
    const auto place = std::ranges::find(pathRef, tile);
    return place == pathRef.end() ? -1 : static_cast<int>(place - pathRef.begin());
}

void BoardManager::ResetAllTiles() {
    for (const engine::Ref<BoardTile>& tile : pathRef) tile->ResetTile();
    for (const engine::Ref<BoardTile>& tile : homePathRef) tile->ResetTile();
}

}  // namespace qo::ludo::gameplay
