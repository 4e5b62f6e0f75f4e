#pragma once

#include <memory>
#include <optional>

#include "engine/core/template.h"
#include "ludo/gameplay/rules/player_colors.h"
#include "ludo/gameplay/rules/records.h"
#include "ludo/rest/api_types.h"

namespace engine {
class Button;
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace qo::ludo::networking {
class LudoGameRoom;
class User;
}  // namespace qo::ludo::networking

namespace qo::ludo::restapi {
struct UserInfoResponse;
}

namespace qo::ludo::gameplay {

class BasePlayerOperations;
class BoardTile;
class Dice;
class GameplayPlayerProfile;
class Pawn;
class PlayerTimer;

/// One seat: four pawns, a dice, a path, a clock and a few buttons. It carries out the steps of its turn
/// and reports what comes of them to the player manager.
/// An action made on this device is shown at once, and is unconfirmed until it comes back from the game.
class Player : public engine::Component {
public:
    engine::Ref<GameplayPlayerProfile> gameplayPlayerProfile;
    engine::Refs<Pawn> pawns;
    engine::Ref<Dice> dice;
    engine::Refs<BoardTile> path;
    engine::Ref<PlayerTimer> playerTimer;
    engine::Template pawnCutFx;
    engine::Ref<engine::Object> effectsLayer;
    /// These take the seat's colour.
    engine::Refs<engine::Image> tintedImages;
    /// These are shown during its turn.
    engine::Refs<engine::Object> turnMarkers;
    engine::Ref<engine::Object> leftRoomObject;
    engine::Ref<engine::Object> rankObject;
    engine::Ref<engine::Label> rankText;
    engine::Ref<engine::Object> muteImage;
    engine::Ref<engine::Label> autoplayCounter;
    // Only the first seat has these.
    engine::Ref<engine::Object> speakerMuteImage;
    engine::Ref<engine::Toggle> autoplayToggle;
    engine::Ref<engine::Button> undoButton;
    engine::Ref<engine::Button> chatButton;
    engine::Ref<engine::Button> speakerButton;

    // From Init on.
    std::shared_ptr<networking::LudoGameRoom> ludoGameRoom;
    engine::Ref<BasePlayerOperations> playerOperation;
    /// Its next roll replaces the one before.
    bool isUndoRoll = false;

    void Init(const networking::User& user);
    /// Empties the seat.
    void DisablePlayer();

    int PlayerId() const { return playerId; }
    gameplay::PlayerType PlayerType() const { return playerType; }
    /// It is played on this device.
    bool IsMe() const { return playerType == gameplay::PlayerType::Real; }
    bool HasWon() const { return _hasWon; }
    bool AutoPlayValue() const { return _autoPlayValue; }
    int PathCount() const { return static_cast<int>(path.size()); }
    /// Empty for an index that the seat does not have, as is the next.
    engine::Ref<Pawn> GetPawn(int index) const;
    engine::Ref<BoardTile> GetBoardTile(int index) const;
    /// -1 for a tile that is not on its path.
    int GetBoardTileIndex(engine::Ref<BoardTile> tile) const;
    engine::Refs<Pawn> PossiblePawnsThatCanBeMoved(int diceValue) const;
    SeatPositions Positions() const;
    bool CheckIfPlayerHasWon() const { return Positions() == kAllHome; }

    // The steps of a turn. A negative elapsed time runs no clock.

    void StartTurn(float elapsedTime, float totalTime);
    void SimulateDiceRoll(Byte diceValue, bool isReSync);
    void StartPawnSelection(float elapsedTime, float totalTime, Byte diceValue);
    void SimulatePawnMovement(int pawnIndex, int relativeFinalTileIndex, Byte diceValue, bool isReSync);
    /// At once, and without a report. One whose move is unconfirmed goes back instead.
    void LandWalkingPawn();
    void EndTurn();
    void OnStopGame();
    void OnPlayerLeftTheGame(AbortReason reason);

    // The game has accepted an action. True when it is the one that this device is already showing.
    bool ConfirmRoll(Byte diceValue);
    bool ConfirmMove(int pawnIndex);
    bool HasUnconfirmedRoll() const { return _unconfirmedRoll.has_value(); }
    bool HasUnconfirmedMove() const { return _unconfirmedPawn.has_value(); }

    // Resyncing.

    /// Only puts the pawns there. Those of a player who has left stay in their base.
    void ReSyncPawnsPositions(const SeatPositions& positions);
    /// The same for just the pawns that stand elsewhere. All four home is a win.
    void AlignPawns(const SeatPositions& positions);
    void CancelMove();
    void ReSyncWinner();
    void ReSyncDiceValue(Byte value);
    void MasterReSyncDice(Byte steps);
    void MasterReSyncPawn(Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue);

    // For its dice and pawns.

    void RollDice();
    void SetDiceValue(Byte value);
    void OnDiceRollAnimComplete(bool shouldSkipTheTurn, Byte diceValue);
    void OnPawnSelectedToMove(Byte pawnIndex, int finalTile);
    void PawnMoveAnimCompleted(bool shouldRetainTheTurn);
    void PawnKilled(int opponentPlayerId, Byte opponentPawnIndex);
    void OnPawnReachedFinalPathTile(Byte pawnIndex);

    /// Shows its place, and claims the local player's prize for it.
    void ShowRank();
    void ImplementPlayerWin() { ShowRank(); }
    void UpdatePlayerRank(int pos);
    /// Never above the limit, and never back down from it.
    void UpdateAutoPlayCount(int count);
    void OnRecievePlayerMute(bool isMute);

    // Its buttons.

    void UndoDiceRoll();
    void OnAutoPlayToggle(bool value);
    void OnClickVoiceButton();
    void OnClickSpeakerButton();
    void OnClickPlayerInfo();

private:
    void SetUpControls();
    void StopActing();
    void ShowTurn(bool isItsTurn);
    void SelectDiceForAutoplay();
    void SelectPawnForAutoPawnMovement(Byte diceValue);
    void OnUpdateUserInfo(const restapi::UserInfoResponse& response);
    void OnFailure(restapi::RequestType code);
    bool IsOffTheBoard() const { return _hasLeft && !_hasWon; }

    int playerId = -1;
    gameplay::PlayerType playerType = gameplay::PlayerType::Network;
    bool _hasWon = false;
    bool _hasLeft = false;
    bool _autoPlayValue = true;
    int _shownAutoPlayCount = 0;
    std::optional<Byte> _unconfirmedRoll;
    std::optional<int> _unconfirmedPawn;
};

}  // namespace qo::ludo::gameplay
