#pragma once

#include <optional>

#include "chess/game/board/camera_handler.h"
#include "chess/game/names.h"
#include "engine/ui/label.h"
#include "framework/ui/popup_base.h"

namespace ReDuzur {

/// What a popup says, and what its button does.
struct GenericPopupData {
    /// The title; may be empty.
    std::string playerName;
    std::string infoText;
    std::string okayButtonText;
    std::function<void()> action;
    bool isNetworkDisconnect = false;
};

/// The one popup of the app: results, notices and a lost connection.
class GenericPopupUI : public VTools::UI::PopupBase {
public:
    Ref<engine::Label> playerNameText;
    Ref<engine::Label> infoText;
    Ref<engine::Label> okayButtonText;
    Ref<Object> popupIcon;
    Ref<engine::Box> card;
    /// Over a game the card stays clear of the player's panel and of the board, which this camera frames.
    Ref<ChessEngine::Game::CameraHandler> boardView;
    /// From the bottom of the screen, where no game is shown.
    float restingBottom = 0;
    /// Between the card and what it keeps clear of.
    float gap = 0;
    /// Between the strip and the board, where the strip covers the panel that lies close above the board.
    float tightGap = 0;

    /// The whole card, or a strip across the screen, with the texts beside the button, for a game that leaves
    /// no room for the card.
    enum class Form { Card, Strip };
    /// Lays the card out in a form, at a size.
    std::function<void(Form, Vec2)> shape;
    Vec2 cardSize{0};
    /// The least; the strip may stand taller where it takes the place of the panel at the top.
    float stripHeight = 0;

    /// Shows it, in place of whatever it was showing.
    static void Open(GenericPopupData popupData);
    static bool IsOpen();

    void Init() override { BindButtons(); }
    /// With `IsGameDataResetRequired`, the button only closes the popup.
    void InitializePopupUI(GenericPopupData popupData, bool IsGameDataResetRequired = false);
    void InitializePopupUI(std::string playerName, std::string info, std::string buttonText,
                           std::function<void()> okayAction, bool isNetworkDisconnect);
    /// In a tournament there is no menu to go back to, so any action becomes the way out to the host.
    void OnButtonClick(Ref<Object> button) override;
    static void ExitGame();

private:
    struct Place {
        Form form;
        /// From the bottom of the screen.
        float bottom;
        Vec2 size;
    };

    void OnLateFrame() override { PlaceCard(); }
    void PlaceCard();
    Place ChoosePlace() const;

    std::function<void()> onOkayButtonClick;
    bool isResetRequired = false;
    std::optional<Place> shown_;
};

}  // namespace ReDuzur
