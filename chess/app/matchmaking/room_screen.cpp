/*
 * Keeps the opponent's seat and the match start for the waiting screens built on it. Relay events
 * come in while the screen is enabled; the base updates the seat and leaves decisions about the
 * room to the derived class. AnnounceMatch, on the master, stores the properties and sends an
 * event, and OnMatchMakingDone turns that event into an open game on each client. opponentActor_
 * says who holds the seat, and the session keeps a copy of that opponent for the game screen.
 */
#include "chess/app/matchmaking/room_screen.h"

#include "chess/app/matchmaking/avatar_controller.h"
#include "chess/app/net/relay_gameplay_manager.h"
#include "chess/app/net/relay_manager.h"
#include "chess/app/screens/common_ui.h"
#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/global_constants.h"
#include "chess/app/session/qo_token_manager.h"
#include "chess/game/online/network_chess_game_player.h"
#include "engine/core/scene.h"

namespace ReDuzur {

using namespace GlobalConstants;
using namespace Networking;

void RoomScreen::OnEnable() {
    OnlineScreen::OnEnable();
    RelayManager::OnConnectedToRelay.Listen(*this, &RoomScreen::OnConnectedToRelay);
    RelayManager::OnJoinRoomSuccessful.Listen(*this, &RoomScreen::OnJoinRoomSuccessful);
    RelayManager::OnPlayerEnteredRelayRoom.Listen(*this, &RoomScreen::OnPlayerEnteredRelayRoom);
    RelayManager::OnPlayerLeftRelayRoom.Listen(*this, &RoomScreen::OnPlayerLeft);
    RelayManager::OnPlayerPropertiesUpdateRelayEvent.Listen(*this, &RoomScreen::ShowRoomPlayer);
    RelayGameplayManager::onMatchMakingDone.Listen(*this, &RoomScreen::OnMatchMakingDone);

    GameData& data = Session();
    data.isOfflineGame = false;
    data.isGameOver = false;
    playerName->SetText(data.playerName);
    // A picture that is already loaded is kept rather than fetched again.
    if (!playerAvatar->sprite) playerAvatar->SetImageUrl(data.avatarURL);
    EmptyOpponentSeat();
}

void RoomScreen::OnDisable() {
    OnlineScreen::OnDisable();
    CancelDelayedCalls();
    RelayManager::OnConnectedToRelay.Remove(*this);
    RelayManager::OnJoinRoomSuccessful.Remove(*this);
    RelayManager::OnPlayerEnteredRelayRoom.Remove(*this);
    RelayManager::OnPlayerLeftRelayRoom.Remove(*this);
    RelayManager::OnPlayerPropertiesUpdateRelayEvent.Remove(*this);
    RelayGameplayManager::onMatchMakingDone.Remove(*this);
}

wire::Table RoomScreen::RoomSettings() {
    const GameData& data = Session();
    return {{BetAmountStr, data.betAmount},
            {BetIndexStr, data.betIndex},
            {GameModeStr, static_cast<int>(data.gameMode)}};
}

void RoomScreen::AdoptRoomSettings() {
    GameData& data = Session();
    // Needs a joined room: the properties are used without a null check.
    const wire::Table& properties = *Relay().GetRoomCustomProperties();
    data.roomID = Relay().RoomName();
    data.betAmount = wire::FindOr(properties, BetAmountStr, data.betAmount);
    data.betIndex = wire::FindOr(properties, BetIndexStr, data.betIndex);
    const auto mode = static_cast<GameMode>(wire::FindOr<int>(properties, GameModeStr));
    // A number that is neither mode leaves the session's own choice in place.
    if (mode == GameMode::Blitz || mode == GameMode::Normal) data.gameMode = mode;
}

void RoomScreen::TakeSeat() {
    // Those who came earlier raise no arrival here, so they are read from the room.
    for (const int actor : Relay().GetActiveRealPlayersActorNumbers()) ShowRoomPlayer(actor);
    Relay().Client().Instantiate(ChessEngine::Game::NetworkChessGamePlayer::kTemplateName);
}

void RoomScreen::AnnounceMatch() {
    if (Relay().CurrentRoom()->open) Relay().SetRoomState(false);
    // Stored before the event is sent, because PrepareGame reads the turn order and the player
    // records when the event arrives.
    RelayGameplayManager::Instance()->SetupInitialRoomProperties();
    RelayGameplayManager::Instance()->SendMatchMakingDoneEvent();
}

void RoomScreen::ShowRoomPlayer(int actor) {
    if (actor == Relay().CurrentPlayerActorNo()) return;
    const PlayerInfo info = RelayGameplayManager::ReadPlayerProperties(actor);
    ShowOpponent(actor, info.PlayerName, info.AccountNo);
}

void RoomScreen::ShowOpponent(int actor, const std::string& name, int userId) {
    // The first to take the seat keeps it. An empty seat compares the actor with itself and
    // passes; with 2 seated, 3 is turned away, while 2 may come again to update the name.
    if (opponentActor_.value_or(actor) != actor) return;
    opponentActor_ = actor;
    Session().opponentsID = std::to_string(actor);
    Session().opponentsName = name;
    opponentName->SetText(name);
    opponentLoading->SetActive(false);
    opponentAvatar->GetObject().SetActive(true);
    AvatarController::UpdateImageAvatar(userId, opponentAvatar, [actor](const std::string& url) {
        GameData& data = Session();
        // The address can arrive after the seat has changed hands, and must not become the next
        // opponent's picture.
        if (data.opponentsID != std::to_string(actor)) return;
        data.opponentsAvatarURL = url;
        // The game screen may already be open without the picture, so it is refreshed.
        if (data.isGameStarted) GetScreen<GameViewUI>()->UpdatePlayersUI(data.playerColor);
    });
}

void RoomScreen::EmptyOpponentSeat() {
    opponentActor_.reset();
    Session().ForgetOpponent();
    opponentName->SetText("");
    opponentLoading->SetActive(true);
    opponentAvatar->SetPicture({});
    opponentAvatar->GetObject().SetActive(false);
}

// If 2 drops out with the seat kept, the first notice is inactive, empties the seat and is passed
// on. The later one is not inactive and finds no 2 in the seat, so it stops here. Someone who
// leaves for good at once is still seated and gets through.
void RoomScreen::OnPlayerLeft(const engine::RoomPlayer& player) {
    // The second notice, when a seat that was kept runs out, is no news.
    if (!player.inactive && opponentActor_ != player.actor) return;
    if (opponentActor_ == player.actor) EmptyOpponentSeat();
    OnPlayerLeftRelayRoom();
}

void RoomScreen::OnMatchMakingDone(int /*sender*/) {
    GameData& data = Session();
    // The opponent may have left while the event was on its way.
    if (data.isGameStarted || !(data.isOfflineGame || Relay().IsRoomFull())) return;
    // The chess manager has to be chosen before the game screen is shown.
    PrepareGame();
    ShowScreen<GameViewUI>();
    HideScreen<CommonUI>();
    Close();
    data.isGameStarted = true;
    // The entry fee is taken here only for games outside a tournament.
    if (!data.IsTournament())
        QoTokenManager::Instance()->DeductCoinsReq(data.userID, data.accessToken, data.betIndex);
}

}  // namespace ReDuzur
