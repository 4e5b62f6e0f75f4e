/*
 * Carries out what happens when a move ends on an extra-roll tile: a sound, a request for a
 * replacement, then removal.
 */
#include "ludo/gameplay/board/power_up.h"

#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/board/sling_controller.h"
#include "ludo/gameplay/seats/player_manager.h"

namespace qo::ludo::gameplay {

void AdditioalRollPowerup::ConsumePower() {
    const engine::Ref<PlayerManager> players = PlayerManager::Instance();
    players->PlayAudio(players->sfxTokenAdditionalRole);
    // Must precede RemovePower: while the tile still holds its power, it cannot be drawn as its
    // own replacement.
    slingController->UpdateAdditionalRoll(*boardTile);
    boardTile->RemovePower();
}

engine::Routine AdditioalRollPowerup::WaitForFrame(std::function<void()> action) {
    co_await engine::EndOfFrame();
    action();
}

}  // namespace qo::ludo::gameplay
