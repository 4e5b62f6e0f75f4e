/*
 * Walks the player from a choice of create or join to the matching panel and then on to the room
 * screen. Three panels share one place: currentScreen is the one at offset 0, and the others wait
 * at kOffScreenX. UpdateCurrentScreen swaps them, and both later panels end in CreateOrJoinRoom,
 * which writes the room's code and the player's details into the session before
 * MatchingWithFriendsUI opens.
 */
#include "chess/app/screens/play_a_friend_ui.h"

#include "chess/app/matchmaking/matching_with_friends_ui.h"
#include "chess/app/net/relay_manager.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/screens/toast_message.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/sounds.h"
#include "chess/game/board/board_position_handler.h"
#include "engine/animation/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace ReDuzur {
namespace {

constexpr float kOffScreenX = 1500;
constexpr float kSlideSeconds = 0.5f;

void SetX(Ref<Object> panel, float x) {
    engine::BoxOf(panel).SetOffset({x, 0});
}

/// Only the panel that is in, or on its way in, reacts: the other's buttons belong to another choice.
void Slide(Ref<Object> panel, float toX) {
    // The exact comparison works because callers pass the literal 0 or kOffScreenX, never a
    // computed position. It takes effect before the slide starts, so the outgoing panel stops
    // reacting at once.
    panel->GetOrAdd<engine::Group>()->interactable = toX == 0;
    engine::tween::StopAll(*panel);
    // Starts from the present offset, so a panel turned back halfway, say at 900, slides from 900
    // to 0 without a jump. StopAll has to come first, or an earlier tween would go on setting the
    // same offset.
    engine::tween::Value(*panel, engine::BoxOf(panel).Offset().x, toX, kSlideSeconds,
                         [panel](float x) { SetX(panel, x); });
}

// Places a panel at once, for opening the screen. It also stops a tween left from the last visit,
// which would otherwise move the panel away again.
void Put(Ref<Object> panel, float x) {
    panel->GetOrAdd<engine::Group>()->interactable = x == 0;
    engine::tween::StopAll(*panel);
    SetX(panel, x);
}

}  // namespace

void PlayAFriendUI::OnCreate() {
    insufficientCoinsData = {"Insufficient Coins !", "You don't have enough coins to play this game", "Okay",
                             ShowScreen<PlayAFriendUI>};
}

void PlayAFriendUI::Activate() {
    BetScreen::Activate();
    // This toggle and roomOptionsType must agree: the toggle decides which panel comes next, while
    // roomOptionsType decides in OpenRoomScreen whether a code is needed.
    defaultModeToggle->SetOnQuietly(true);
    defaultGameTypeToggle->SetOnQuietly(true);
    roomOptionsType = RoomOptions::Create;
    currentScreen = modeSelectionScreen;
    Put(modeSelectionScreen, 0);
    Put(newMatchScreen, kOffScreenX);
    Put(joinMatchScreen, kOffScreenX);

    Session().requiredPlayers = 2;
    BeginSetUp(GameType::PlayWithFriends);
    ChessEngine::Game::BoardPositionHandler::Instance()->InitializeChessManager(
        ChessManagerType::Multiplayer);
    SetBackAction([this] { OnBackKeyPressed(); });
}

void PlayAFriendUI::OnBackKeyPressed() {
    roomCodeInputField->SetText("");
    // From the code or bet panel this only slides back, and the session is kept. The room and the
    // session are given up when the first panel is already showing.
    if (currentScreen != modeSelectionScreen) return UpdateCurrentScreen(modeSelectionScreen);
    ShowScreen<MainMenuUI>();
    Close();
    Networking::Relay().CloseRoomAndLeave();
    Session().ResetGameData();
}

void PlayAFriendUI::OnNetworkDisconnected() {
    ShowScreen<MainMenuUI>();
    Close();
}

// Values other than 1 and 2 leave the choice as it was, though the click still sounds.
void PlayAFriendUI::OnRoomOptionsToggleValueChanged(int value) {
    PlayClick();
    if (value == 1) roomOptionsType = RoomOptions::Create;
    if (value == 2) roomOptionsType = RoomOptions::Join;
}

void PlayAFriendUI::OnModeNextButtonClicked() {
    UpdateCurrentScreen(defaultModeToggle->IsOn() ? newMatchScreen : joinMatchScreen);
}

void PlayAFriendUI::UpdateCurrentScreen(Ref<Object> panel) {
    // The exchange hands the old panel to Slide and stores the new one in a single step. If both
    // are the same panel, the second Slide stops the first one's tween and makes the panel
    // interactable again, so it stays in.
    Slide(std::exchange(currentScreen, panel), kOffScreenX);
    Slide(panel, 0);
}

void PlayAFriendUI::CreateOrJoinRoom() {
    // Opening the room is handed over as a callback, so CheckCanJoin decides whether it happens.
    CheckCanJoin([this] { OpenRoomScreen(); });
}

void PlayAFriendUI::OpenRoomScreen() {
    const bool isJoining = roomOptionsType == RoomOptions::Join;
    // Checked before the session is touched, so a missing code leaves the panel open and the old
    // data unchanged.
    if (isJoining && roomCodeInputField->Text().empty()) {
        return ToastMessage::Instance()->ShowToastMessage("Please enter the room code");
    }
    GameData& data = Session();
    // An empty roomID goes with Create. The code is copied here because the field is cleared at
    // the end.
    data.roomID = isJoining ? roomCodeInputField->Text() : "";
    data.myPlayerInfo = Room::User{
        .PlayerId = -1, .UserId = data.userID, .UserName = data.playerName, .PlayerColor = data.playerColor};
    ShowScreen<MatchingWithFriendsUI>();
    Close();
    roomCodeInputField->SetText("");
}

void PlayAFriendUI::OnButton(const std::string& name) {
    if (name == "ModeNext-Button") return OnModeNextButtonClicked();
    if (name == "JoinNext-Button") return OnJoinNextButtonClicked();
    if (name == "MatchNext-Button") return OnMatchNextButtonClicked();
    BetScreen::OnButton(name);
}

}  // namespace ReDuzur
