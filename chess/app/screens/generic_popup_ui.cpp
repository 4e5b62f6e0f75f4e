#include "chess/app/screens/generic_popup_ui.h"

#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/exit_game.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/sounds.h"
#include "engine/device/screen.h"
#include "framework/ui/popup_factory.h"

namespace ReDuzur {

using VTools::UI::PopupFactory;

void GenericPopupUI::Open(GenericPopupData popupData) {
    const Ref<PopupFactory> popups = PopupFactory::Instance();
    popups->GetPanel<GenericPopupUI>()->InitializePopupUI(std::move(popupData));
    if (!popups->TrimInactive()) popups->Activate<GenericPopupUI>();
}

bool GenericPopupUI::IsOpen() {
    return PopupFactory::Instance()->GetPanel<GenericPopupUI>()->IsActive();
}

void GenericPopupUI::InitializePopupUI(GenericPopupData popupData, bool IsGameDataResetRequired) {
    InitializePopupUI(std::move(popupData.playerName), std::move(popupData.infoText),
                      std::move(popupData.okayButtonText), std::move(popupData.action),
                      popupData.isNetworkDisconnect);
    isResetRequired = IsGameDataResetRequired;
}

void GenericPopupUI::InitializePopupUI(std::string playerName, std::string info, std::string buttonText,
                                       std::function<void()> okayAction, bool isNetworkDisconnect) {
    playerNameText->GetObject().SetActive(!playerName.empty());
    popupIcon->SetActive(isNetworkDisconnect);
    playerNameText->SetText(std::move(playerName));
    infoText->SetText(std::move(info));
    okayButtonText->SetText(std::move(buttonText));
    onOkayButtonClick = std::move(okayAction);
}

void GenericPopupUI::OnButtonClick(Ref<Object> button) {
    PlayClick();
    if (button->Name() != "Okay-Button") return;
    if (!std::exchange(isResetRequired, false)) {
        const std::function<void()> action = std::exchange(onOkayButtonClick, nullptr);
        if (!action) {
            Session().ResetGameData();
        } else if (Session().IsTournament()) {
            ExitGame();
        } else {
            action();
        }
    }
    PopupFactory::Instance()->Deactivate<GenericPopupUI>();
}

void GenericPopupUI::PlaceCard() {
    const float height = card->Size().y;
    float bottom = restingBottom;
    const Ref<GameViewUI> game = GetScreen<GameViewUI>();
    if (boardView && game && game->IsActive()) {
        // The board leaves the band at the bottom to the player's panel.
        const float lowest = engine::Screen::SafeArea().min.y + boardView->keepClear.bottom;
        const float boardBottom = boardView->BoardOnScreen().min.y;
        if (boardBottom - gap - lowest >= height) {
            bottom = (lowest + boardBottom - gap - height) / 2;
        } else {
            bottom = std::max(lowest, boardView->FirstRankTop() + gap);
        }
    }
    card->Place(engine::anchor::kBottom, {0, bottom + height / 2});
}

void GenericPopupUI::ExitGame() {
    QuitToHost();
}

}  // namespace ReDuzur
