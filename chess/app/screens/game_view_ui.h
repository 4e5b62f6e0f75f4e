#pragma once

#include <limits>
#include <optional>
#include <string>

#include "chess/app/screens/online_screen.h"
#include "chess/app/screens/review_board.h"
#include "engine/ui/button.h"
#include "sdk/ui/web_image.h"

namespace ReDuzur {

/// Where the two trays of captured pieces lie for a player who is White.
struct CachePositionData {
    Vec2 captureWhiteBoard{0};
    Vec2 captureBlackBoard{0};
};

/// The screen over the board. The "player" panel is always White's and the "opponent" panel Black's;
/// they change places so that the local player's is at the bottom.
class GameViewUI : public OnlineScreen {
public:
    Ref<ReviewBoard> reviewBoard;
    Ref<engine::Box> playerRect, opponentRect;
    Ref<engine::Label> playerName, opponentName;
    Ref<KUVSDK::WebImage> playerAvatar, opponentAvatar;
    Ref<engine::Label> playerRemainingTime, opponentRemainingTime;
    Ref<engine::Image> playerTimerBg, opponenetTimerBg;
    Ref<engine::Button> cameraMode, cameraSideViewMode, helpButton, pauseButton;
    /// The camera button shows the view that it leads to.
    Ref<engine::Image> cameraModePicture;
    engine::Sprite twoDSprite, threeDSprite;
    engine::Sprite computerPicture;
    CachePositionData cachePositionData;
    bool isTopDownMode = false;
    int sideViewClickCount = 0;

    void Init() override;
    /// Does what the pause button does, since the way out of a game is the pause screen.
    void OnBackKeyPressed() override { OnPauseButtonClicked(); }
    void OnNetworkDisconnected() override;

    void UpdateCameraMode();
    void UpdateSideViewMode();
    static void OnHelpButtonClicked();
    static void OnPauseButtonClicked();

    void UpdatePlayersUI(ChessColor pColor);
    void UpdateWhiteColorTimer(float remainingDuration);
    void UpdateBlackPlayerTimer(float remainingDuration);
    /// What that colour's clock shows, in whole seconds.
    float ShownSeconds(ChessColor color) const {
        return color == ChessColor::White ? whiteShownSeconds_ : blackShownSeconds_;
    }
    void ResetRemoteTimer(ChessColor color);
    /// Hides the clocks' plates in a Normal game against the computer.
    void NormalMode();
    void Reset();
    void TestReiewBoardRotation();

private:
    void OnEnable() override;
    Need Needs() const override;

    /// What each panel's picture was downloaded from.
    std::optional<std::string> playerAvatarUrl_, opponentAvatarUrl_;
    float whiteShownSeconds_ = std::numeric_limits<float>::infinity();
    float blackShownSeconds_ = std::numeric_limits<float>::infinity();
};

}  // namespace ReDuzur
