/*
 * Shows the app's one popup and finds room for it on the screen. Open fills in the texts and the
 * action before the popup is activated, and Okay-Button later runs that action or its substitute.
 * PlaceCard runs late in the frame and asks ChoosePlace for a spot, which over a game tries the
 * whole card first, then a strip, and at last a card that may cover part of the board.
 */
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
    // Set afresh on each call, so Open, which leaves it false, also clears a request that an
    // earlier popup never used.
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
        // Taken out before it is called, so the running function stays alive even if it gives the
        // popup new contents. Without an action the button just resets the session data.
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
    const Place place = ChoosePlace();
    // The layout is redone only when the form or the size changes; a move alone needs just Place.
    if (!shown_ || shown_->form != place.form || shown_->size != place.size) shape(place.form, place.size);
    shown_ = place;
    // place.bottom is the lower edge, while the card is placed by its centre: bottom 100 and
    // height 300 give 250.
    card->Place(engine::anchor::kBottom, {0, place.bottom + place.size.y / 2});
}

GenericPopupUI::Place GenericPopupUI::ChoosePlace() const {
    const Ref<GameViewUI> game = GetScreen<GameViewUI>();
    if (!boardView || !game || !game->IsActive()) return {Form::Card, restingBottom, cardSize};

    struct Band {
        float bottom, top;
        float Height() const { return top - bottom; }
    };
    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::Rect board = boardView->BoardOnScreen();
    // The bands at the bottom and the top of the screen hold the players' panels.
    const Band below{safe.min.y + boardView->keepClear.bottom, board.min.y - gap};
    const Band above{board.max.y + gap, safe.max.y - boardView->keepClear.top};
    // The band below the board is tried first. The card is centred in its band: a band from 100 to
    // 500 and a card 300 high give bottom 150, with 50 to spare on each side.
    for (const Band& band : {below, above}) {
        if (band.Height() >= cardSize.y)
            return {Form::Card, (band.bottom + band.top - cardSize.y) / 2, cardSize};
    }
    // The disconnection notice keeps its icon, and with it the whole card.
    if (!popupIcon->IsActive()) {
        const float width = safe.max.x - safe.min.x - 2 * gap;
        for (const Band& band : {below, above}) {
            if (band.Height() >= stripHeight)
                return {Form::Strip, (band.bottom + band.top - stripHeight) / 2, {width, stripHeight}};
        }
        // Once the game is over the opponent's panel matters least: the strip takes the band at the top in
        // its place, with the buttons beside it, which the popup has made idle.
        const float panelBottom =
            std::max(game->playerRect->ScreenRect().min.y, game->opponentRect->ScreenRect().min.y);
        // Runs from just under the upper panel, whichever colour it is, to the top of the safe
        // area, but comes no nearer to the board than tightGap. The strip fills this band's whole
        // height.
        const Band over{std::max(panelBottom - gap, board.max.y + tightGap), safe.max.y - gap};
        if (over.Height() >= stripHeight) return {Form::Strip, over.bottom, {width, over.Height()}};
    }
    // No room anywhere: the player's own first rank at least stays in sight.
    return {Form::Card, std::max(below.bottom, boardView->FirstRankTop() + gap), cardSize};
}

void GenericPopupUI::ExitGame() {
    QuitToHost();
}

}  // namespace ReDuzur
