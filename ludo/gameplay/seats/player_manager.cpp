/*
 * Turns player ids into seats and passes calls between them and the hub. InitPlayers has to run
 * first, since it fills the list of active seats that GetPlayer and the loops go through. Steps
 * from the hub reach one seat by id or all active seats in turn, while reports from the seats go
 * on to the hub, with an autoplay flag added for rolls and pawn choices. The state kept here is
 * mainly the line-up, the finishing order from which ranks are read, and the flag that the game is
 * over.
 */
#include "ludo/gameplay/seats/player_manager.h"

#include "engine/audio/speaker.h"
#include "ludo/gameplay/board/board_manager.h"
#include "ludo/gameplay/feedback.h"
#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/gameplay/rules/gameplay_utility.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/net/room_manager.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {
namespace {

using engine::Ref;

GamePlayManager& Hub() {
    return *GamePlayManager::Instance();
}

/// The seat of each user, from the local one on. With three, the gap comes after the last of the shared turn
/// order, so that the players are equally far apart on every device.
std::vector<int> SeatsFor(int playerCount, int localTurnPosition) {
    switch (playerCount) {
        // Two players sit opposite each other, so seats 1 and 3 stay empty.
        case 2: return {0, 2};
        case 3: {
            std::vector<int> seats{0, 1, 2, 3};
            // Erases by value, not by index. Position 0 leaves {0, 1, 2}, position 1 leaves {0, 1,
            // 3} and position 2 leaves {0, 2, 3}. For position 1 the seats hold turns 1, 2 and 0,
            // with the gap between turn 2 and turn 0.
            std::erase(seats, 3 - localTurnPosition);
            return seats;
        }
        case 4: return {0, 1, 2, 3};
        // An empty list marks a player count that has no layout; InitPlayers turns it into an
        // exception.
        default: return {};
    }
}

}  // namespace

// Grows the list as needed and remembers what it finds. Names count from 1, so index 0 looks for
// "Player 1". A seat that is not in the scene gives an empty reference and is looked up again next
// time.
Ref<Player> PlayerManager::SeatAt(size_t index) {
    if (players.size() <= index) players.resize(index + 1);
    if (players[index]) return players[index];
    const Ref<engine::Object> named = engine::Scene::Find(fmt::format("Player {}", index + 1));
    return players[index] = named ? named->Get<Player>() : nullptr;
}

// The order of users matters: the first must be the local one, and users[i] goes to seats[i]. The
// check on the numbers comes before any seat is touched, so a throw leaves the previous line-up as
// it was.
void PlayerManager::InitPlayers(int localTurnPosition) {
    const std::vector<networking::UserPtr>& users =
        networking::RoomManager::Instance()->gameRoom()->GetPlayers();
    const int playerCount = static_cast<int>(game::GameManager::Instance()->gameTypeData.playerCount);
    const std::vector<int> seats = SeatsFor(playerCount, localTurnPosition);
    if (seats.empty() || users.size() != seats.size()) {
        throw std::invalid_argument(fmt::format("{} users cannot fill {} seats", users.size(), playerCount));
    }

    _activePlayer.clear();
    // Visits the unused seats too, both to empty them and to make SeatAt grow the list, which the
    // next loop indexes directly.
    for (int seat = 0; seat < kColorCount; ++seat) {
        const Ref<Player> player = SeatAt(static_cast<size_t>(seat));
        if (player && !IsListed(seats, seat)) player->DisablePlayer();
    }
    const PlayerColors myColor = users.front()->PlayerColor;
    for (size_t index = 0; index < seats.size(); ++index) {
        const Ref<Player> player = players[static_cast<size_t>(seats[index])];
        if (!player) continue;
        // The colour follows from the seat number, not from the place in the list: with two
        // players the opponent gets the colour of seat 2, not of seat 1. It is set before Init, so
        // that the user passed in already carries it.
        users[index]->PlayerColor = GamePlayUtility::GetColorBasedOnRotation(seats[index], myColor);
        player->Init(*users[index]);
        _activePlayer.push_back(player);
    }
}

// Searches only the seats that InitPlayers filled. The result is empty for any other id, and
// callers must test it.
Ref<Player> PlayerManager::GetPlayer(int playerId) const {
    for (const Ref<Player>& player : _activePlayer) {
        if (player->PlayerId() == playerId) return player;
    }
    return {};
}

// Points into pawnData, so the result must not be kept across a change to that list.
const PawnData* PlayerManager::GetPawnData(PlayerColors colour) const {
    const auto found = std::ranges::find(pawnData, colour, &PawnData::colorType);
    return found == pawnData.end() ? nullptr : &*found;
}

// The rank is the place in the finishing order: with {7, 3}, player 3 has rank 2.
int PlayerManager::GetRank(int playerId) const {
    const auto place = std::ranges::find(finishedPlayers, playerId);
    return place == finishedPlayers.end() ? 0 : static_cast<int>(place - finishedPlayers.begin()) + 1;
}

BoardPositions PlayerManager::Positions() const {
    BoardPositions positions;
    for (const Ref<Player>& player : _activePlayer) positions[player->PlayerId()] = player->Positions();
    return positions;
}

void PlayerManager::PlayAudio(const engine::Sound& clip) {
    PlayIfSoundOn(*commonAudioSource, clip);
}

// Switching off leaves diceRollNumber at its last value; only the flag changes.
void PlayerManager::SetDiceDebugValue(int value) {
    debugDiceRoll = value != 0;
    if (debugDiceRoll) diceRollNumber = value;
}

// The dice roll and the pawn selection have separate allowances. The elapsed time here counts
// against diceRollTimer only, and StartPawnSelection measures its own against pawnSelectionTimer.
void PlayerManager::TurnStart(int playerId, int elapsedTime) {
    if (const Ref<Player> player = GetPlayer(playerId)) {
        player->StartTurn(static_cast<float>(elapsedTime), GlobalConstants::diceRollTimer);
    }
}

void PlayerManager::TurnComplete(int playerId) {
    if (const Ref<Player> player = GetPlayer(playerId)) player->EndTurn();
}

void PlayerManager::SimulateDiceRoll(int playerId, Byte steps, bool isReSync) {
    if (const Ref<Player> player = GetPlayer(playerId)) player->SimulateDiceRoll(steps, isReSync);
}

void PlayerManager::StartPawnSelection(int playerId, int elapsedTime, Byte diceValue) {
    if (const Ref<Player> player = GetPlayer(playerId)) {
        player->StartPawnSelection(static_cast<float>(elapsedTime), GlobalConstants::pawnSelectionTimer,
                                   diceValue);
    }
}

void PlayerManager::StartPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                      Byte diceValue, bool isReSync) {
    if (const Ref<Player> player = GetPlayer(playerId)) {
        player->SimulatePawnMovement(pawnIndex, relativeFinalTileIndex, diceValue, isReSync);
    }
}

// The inbound direction: it only updates the seat's display. SetPlayerMute is the outbound one,
// and mixing them up would send a received change back to the hub.
void PlayerManager::MutePlayer(int playerId, bool isMute) {
    if (const Ref<Player> player = GetPlayer(playerId)) player->OnRecievePlayerMute(isMute);
}

void PlayerManager::OnPlayerLeftTheGame(int playerId, AbortReason reason) {
    const Ref<Player> player = GetPlayer(playerId);
    // Departures after the end of the game are ignored, so they no longer change the seats.
    if (player && !_hasGameCompleted) player->OnPlayerLeftTheGame(reason);
}

void PlayerManager::StopGame() {
    // Set before the seats are stopped, so a departure reported while they stop is already
    // ignored.
    _hasGameCompleted = true;
    for (const Ref<Player>& player : _activePlayer) player->OnStopGame();
}

void PlayerManager::MasterReSyncPawn(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                     Byte diceValue) {
    if (const Ref<Player> player = GetPlayer(playerId)) {
        player->MasterReSyncPawn(pawnIndex, relativeFinalTileIndex, diceValue);
    }
}

void PlayerManager::MasterReSyncDice(int playerId, Byte steps) {
    if (const Ref<Player> player = GetPlayer(playerId)) player->MasterReSyncDice(steps);
}

void PlayerManager::ReSyncPlayers(const std::vector<int>& winners, const std::vector<int>& disconnected) {
    // First, since a restored winner asks for its rank.
    finishedPlayers = winners;
    for (const int playerId : winners) {
        if (const Ref<Player> player = GetPlayer(playerId)) player->ReSyncWinner();
    }
    // Winners are restored before departures are replayed, because a seat that has left counts as
    // off the board only if it has not won.
    for (const int playerId : disconnected) OnPlayerLeftTheGame(playerId, AbortReason::Inactivity);
}

void PlayerManager::ReSyncPlayersPawnsPosition(const BoardPositions& positions) {
    // Clears the whole board, so it has to come once, before the first seat puts its pawns down.
    BoardManager::Instance()->ResetAllTiles();
    for (const Ref<Player>& player : _activePlayer) {
        // A player without an entry falls back on its own current positions, so its pawns are put
        // back on the cleared board too.
        player->ReSyncPawnsPositions(EntryOr(positions, player->PlayerId(), player->Positions()));
    }
}

void PlayerManager::ReSyncPlayersDiceValue(const std::map<int, Byte>& values) {
    for (const Ref<Player>& player : _activePlayer) {
        // A player without an entry gets 0.
        player->ReSyncDiceValue(EntryOr(values, player->PlayerId(), 0));
    }
}

void PlayerManager::AlignPawns(const BoardPositions& positions) {
    for (const Ref<Player>& player : _activePlayer) {
        // With the fallback, a player without an entry is compared with itself, and none of its
        // pawns move.
        player->AlignPawns(EntryOr(positions, player->PlayerId(), player->Positions()));
    }
}

// Computer seats report their rolls here as well, so a false isAutoplay does not prove that
// somebody tapped the dice.
void PlayerManager::RollDice(int playerId, Byte diceValue) {
    Hub().SendDiceRollEvent(playerId, diceValue, /*isAutoplay=*/false);
}

void PlayerManager::SelectDiceValueForAutoplay(int playerId, Byte diceValue) {
    Hub().SendDiceRollEvent(playerId, diceValue, /*isAutoplay=*/true);
}

void PlayerManager::SendUndoTheDice(int playerId, Byte diceValue) {
    Hub().SendUndoDiceRollEvent(playerId, diceValue);
}

void PlayerManager::SendDiceRollAnimCompleted(int playerId, bool shouldSkipTurn, Byte diceValue) {
    engine::Log::Info("Dice roll anim completed");
    Hub().OnDiceRollAnimCompleted(playerId, shouldSkipTurn, diceValue);
}

// Takes the choices of computer seats too; the autoplay flag is kept for
// SelectPawnForAutoPawnMovement.
void PlayerManager::SendPawnSelected(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                     Byte diceValue) {
    Hub().SendPawnSelectedEvent(playerId, pawnIndex, relativeFinalTileIndex, diceValue, /*isAutoplay=*/false);
}

void PlayerManager::SelectPawnForAutoPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                                  Byte diceValue) {
    Hub().SendPawnSelectedEvent(playerId, pawnIndex, relativeFinalTileIndex, diceValue, /*isAutoplay=*/true);
}

void PlayerManager::SendPawnMoveAnimationCompleted(int playerId, bool shouldRetainTurn) {
    Hub().OnPawnMoveAnimationCompleted(playerId, shouldRetainTurn);
}

void PlayerManager::SendPawnKilled(int playerId, int opponentPlayerId, Byte opponentPawnIndex) {
    Hub().OnPawnKilled(playerId, opponentPlayerId, opponentPawnIndex);
}

void PlayerManager::SendPlayerWon(int playerId) {
    // Listed before the hub hears of the win, so that GetRank already has an answer for whatever
    // the hub sets off.
    ListOnce(finishedPlayers, playerId);
    Hub().OnPlayerWon(playerId);
}

void PlayerManager::SendAutoplayToggleValue(int playerId, bool value) {
    Hub().SendAutoplayToggleValueChanged(playerId, value);
}

void PlayerManager::SetPlayerMute(int playerId, bool isMute) {
    Hub().SetPlayerMuteEvent(playerId, isMute);
}

}  // namespace qo::ludo::gameplay
