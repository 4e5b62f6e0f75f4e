/*
 * Runs the controls over the board: it turns button presses into camera events, places the two
 * players' panels and keeps their clocks. OnEnable sets the starting view and fills the panels
 * from the session, and UpdatePlayersUI can be called again once the local colour or the opponent
 * is known. Needs tells the OnlineScreen base which connection the present game depends on, and
 * OnNetworkDisconnected takes the player back to the menu.
 */
#include "chess/app/screens/game_view_ui.h"

#include "chess/app/net/relay_manager.h"
#include "chess/app/screens/anchor_utils.h"
#include "chess/app/screens/common_ui.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/pause_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/sounds.h"
#include "chess/game/online/network_chess_game_manager.h"
#include "engine/device/device.h"
#include "sdk/data/text.h"

namespace ReDuzur {
namespace {

constexpr int kSideViews = 3;

std::string Spaced(std::string_view text) {
    std::string spaced;
    for (const char character : text) {
        if (!spaced.empty()) spaced += ' ';
        spaced += character;
    }
    return spaced;
}

// Loads again only when the address differs or the panel has no sprite, so a picture that never
// arrived is retried on the next call.
void ShowPlayer(engine::Label& label, KUVSDK::WebImage& avatar, std::optional<std::string>& shownUrl,
                const std::string& name, const std::string& avatarUrl) {
    label.SetText(name);
    // Without a network the picture that is there already is better than none.
    if (avatar.sprite && shownUrl == avatarUrl) return;
    // The panel may have shown someone else in the game before.
    avatar.SetPicture({});
    avatar.SetImageUrl(avatarUrl);
    shownUrl = avatarUrl;
}

}  // namespace

// The buttons are bound one by one instead of through BindButtons, so the base's OnButtonClick
// adds no click and each handler plays its own.
void GameViewUI::Init() {
    cameraMode->Clicked.Listen(*this, [this](Ref<Object>) { UpdateCameraMode(); });
    cameraSideViewMode->Clicked.Listen(*this, [this](Ref<Object>) { UpdateSideViewMode(); });
    helpButton->Clicked.Listen(*this, [](Ref<Object>) { OnHelpButtonClicked(); });
    pauseButton->Clicked.Listen(*this, [](Ref<Object>) { OnPauseButtonClicked(); });
}

void GameViewUI::OnEnable() {
    OnlineScreen::OnEnable();
    // UpdateCameraMode flips the flag, so starting from true opens the screen with isTopDownMode
    // false, the side-view button shown and the review board hidden.
    isTopDownMode = true;
    UpdateCameraMode();
    // The handshake may have placed the panels before the opponent's name and picture were known.
    UpdatePlayersUI(Session().IsAgainstComputer() ? ChessColor::White : Session().playerColor);
}

OnlineScreen::Need GameViewUI::Needs() const {
    const GameData& data = Session();
    // A finished game needs no connection, so losing the room after the end raises no
    // disconnection popup.
    if (data.gameType == GameType::VsComputer || data.isGameOver) return Need::Nothing;
    // A bot's game has been paid for and runs here, so the loss of its room need not end it.
    return data.isOfflineGame ? Need::Internet : Need::Room;
}

void GameViewUI::OnNetworkDisconnected() {
    ReDuzurEvents::RaiseOnGameReset();
    Session().ResetGameData();
    ShowScreen<MainMenuUI>();
    ShowScreen<CommonUI>();
    Networking::Relay().LeaveRoomAndDisconnect();
}

void GameViewUI::UpdateCameraMode() {
    isTopDownMode = !isTopDownMode;
    ReDuzurEvents::RaiseOnChangedCameraMode(isTopDownMode);
    PlayClick();
    cameraModePicture->sprite = isTopDownMode ? threeDSprite : twoDSprite;
    cameraSideViewMode->GetObject().SetActive(!isTopDownMode);
    reviewBoard->GetObject().SetActive(isTopDownMode);
    if (isTopDownMode) ReDuzurEvents::UpdatePieceRotation.Raise();
}

void GameViewUI::UpdateSideViewMode() {
    // Steps 0, 1, 2 and back to 0. The number is cast straight to CameraViewMode, so the values 0
    // to 2 there must be the side views.
    sideViewClickCount = (sideViewClickCount + 1) % kSideViews;
    ReDuzurEvents::RaiseOnChangedCameraSideViewMode(static_cast<CameraViewMode>(sideViewClickCount));
    PlayClick();
}

void GameViewUI::OnHelpButtonClicked() {
    engine::Device::OpenUrl(engine::Device::Option("BackendUrl") + "/LawsOfChess.html");
    PlayClick();
}

void GameViewUI::OnPauseButtonClicked() {
    PlayClick();
    ShowScreen<PauseUI>();
}

void GameViewUI::UpdatePlayersUI(ChessColor pColor) {
    const bool isWhite = pColor == ChessColor::White;
    AnchorUtils::SetRectToCorner(*playerRect, isWhite ? Corner::BottomLeft : Corner::TopRight);
    AnchorUtils::SetRectToCorner(*opponentRect, isWhite ? Corner::TopRight : Corner::BottomLeft);
    reviewBoard->UpdateReviewBoardPosition(pColor);

    const GameData& data = Session();
    // The local player's data goes to the panel of pColor and the opponent's to the other one. For
    // a Black player, playerName therefore shows data.opponentsName.
    KUVSDK::WebImage& otherAvatar = isWhite ? *opponentAvatar : *playerAvatar;
    std::optional<std::string>& otherUrl = isWhite ? opponentAvatarUrl_ : playerAvatarUrl_;
    ShowPlayer(isWhite ? *playerName : *opponentName, isWhite ? *playerAvatar : *opponentAvatar,
               isWhite ? playerAvatarUrl_ : opponentAvatarUrl_, data.playerName, data.avatarURL);
    ShowPlayer(isWhite ? *opponentName : *playerName, otherAvatar, otherUrl, data.opponentsName,
               data.opponentsAvatarURL);
    // The computer's picture goes on last, over whatever ShowPlayer put there. Forgetting the
    // address makes the next call load afresh instead of taking this picture for the opponent's.
    if (data.gameType == GameType::VsComputer) {
        otherAvatar.SetPicture(computerPicture);
        otherUrl.reset();
    }
}

void GameViewUI::UpdateWhiteColorTimer(float remainingDuration) {
    // Rounded down, so 61.8 seconds is kept as 61 for ShownSeconds; until the first update the
    // value is infinity.
    whiteShownSeconds_ = std::floor(remainingDuration);
    playerRemainingTime->SetText(Spaced(KUVSDK::TwoDigitClock(remainingDuration)));
}

void GameViewUI::UpdateBlackPlayerTimer(float remainingDuration) {
    blackShownSeconds_ = std::floor(remainingDuration);
    opponentRemainingTime->SetText(Spaced(KUVSDK::TwoDigitClock(remainingDuration)));
}

void GameViewUI::ResetRemoteTimer(ChessColor color) {
    constexpr float kSeconds = ChessEngine::Game::NetworkChessGameManager::kClockSeconds;
    if (color == ChessColor::Black) return UpdateBlackPlayerTimer(kSeconds);
    UpdateWhiteColorTimer(kSeconds);
}

void GameViewUI::NormalMode() {
    const bool isHidden =
        Session().gameMode == GameMode::Normal && Session().gameType == GameType::VsComputer;
    playerTimerBg->GetObject().SetActive(!isHidden);
    opponenetTimerBg->GetObject().SetActive(!isHidden);
}

void GameViewUI::Reset() {
    const auto [white, black] = cachePositionData;
    reviewBoard->UpdateReviewBoardPosition(white.x, white.y, black.x, black.y);
}

// Gives the two trays each other's places, the reverse of Reset; cachePositionData itself stays
// unchanged.
void GameViewUI::TestReiewBoardRotation() {
    const auto [white, black] = cachePositionData;
    reviewBoard->UpdateReviewBoardPosition(black.x, black.y, white.x, white.y);
}

}  // namespace ReDuzur
