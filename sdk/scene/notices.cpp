/*
 * Builds the messages that appear over the pages: popup, pause box, notification strip, offline
 * strip, loader and error panel. The first three are added to each copy of the UI, while the
 * others have canvases of their own. In most of them the component sits on a holder that stays
 * active and only the visible part is hidden. AddNotices also publishes the game's offline spots,
 * which BuildNetworkIndicator reads later.
 */
#include "engine/device/screen.h"
#include "framework/look/look.h"
#include "sdk/scene/pages.h"
#include "sdk/scene/sdk_scene.h"
#include "sdk/ui/kuv_loading_ui.h"
#include "sdk/ui/kuv_notification.h"
#include "sdk/ui/kuv_popup.h"
#include "sdk/ui/kuv_timer.h"
#include "sdk/ui/localize_text.h"
#include "sdk/ui/network_indicator.h"
#include "sdk/ui/sdk_error_panel.h"

namespace KUVSDK {
namespace {

using engine::Object;
using engine::Ref;
namespace anchor = look::anchor;

// Further notices stack above the pages in this order: the offline strip lowest, then the loader,
// with the integration error over everything here.
constexpr int kIndicatorSortOrder = kPagesSortOrder + 10;
constexpr int kLoaderSortOrder = kPagesSortOrder + 20;
constexpr int kErrorSortOrder = kPagesSortOrder + 30;

// The texts stay empty here and are not localized, as each popup brings its own. On a card
// reaching from -360 to 360, the title fills 105 to 305, the message -95 to 95 and the button -297
// to -153, so long texts don't run into each other.
void AddPopup(Ref<Object> root) {
    const auto holder = look::Layer(root, "PopupUI");
    const auto popup = holder->Add<KUVPopup>();
    const auto [panel, card] = look::Modal(holder, "Popup", {920, 720});
    popup->panel = panel.Hidden();
    popup->titleText = look::Body(card, "", {820, 200}).TextSize(66).At(0, 205).Tinted(look::kGold);
    popup->messageText = look::Body(card, "", {800, 190}).At(0, 0);
    popup->actionButton = look::PrimaryButton(card, "Button-Popup", "", {480, 144}).At(0, -225);
    // Kept apart from the button so that its caption can be replaced for each popup.
    popup->butonTitle = look::CaptionOf(popup->actionButton->GetObject());
}

void AddPauseBox(Ref<Object> root, const NoticeSpot& spot) {
    const auto holder = look::Layer(root, "PauseTimerUI");
    const auto timer = holder->Add<KUVTimer>();
    // A plate rather than a card: the game goes on beneath it, and must get its taps. Small, as it must find
    // room among a game's pieces.
    const auto box =
        look::Plate(look::SafeArea(holder), "PauseTimer", {560, 160}, look::kCard.WithAlpha(0.94f));
    // The spot comes from the game, for this orientation, because only the game knows which part
    // of its board is free.
    spot.Place(box);
    timer->pauseTimerPanel = box.Hidden();
    look::PopInWhenShown(box);
    Localize(look::Body(box, "", {520, 50}).TextSize(look::kCaptionTextSize).At(0, 46),
             {"Pause seconds left", "ثواني التوقف المتبقية"});
    timer->pauseTimerText =
        look::Number(box, "", 84).Named("PauseSeconds").Sized(520, 100).At(0, -22).Tinted(look::kGold);
}

// The safe area itself carries the component; only the strip inside it is hidden.
void AddNotification(Ref<Object> root) {
    const auto holder = look::SafeArea(root).Named("NotificationUI");
    const auto notification = holder->Add<KUVNotification>();
    const auto strip =
        look::Plate(holder, "Notification", {960, 130}, look::kTile).Dock(anchor::kTop, {0, 210});
    notification->uiPanel = strip.Hidden();
    notification->message = look::Body(strip, "", {900, 110});
}

// Runs when the template is built, and settles the orientation at that moment. AddNotices must
// already have run for that orientation, or playSpot gets the value the static member started
// with.
void BuildNetworkIndicator(Ref<Object> root) {
    root->Add<engine::Canvas>(kIndicatorSortOrder);
    const auto indicator = root->Add<NetworkIndicator>();
    const auto strip =
        look::Plate(look::SafeArea(root), "Offline", {1020, 130}, look::kAlert.Darker(0.3f), 65);
    indicator->strip = strip;
    const bool isPortrait = engine::Screen::CurrentOrientation() == engine::Orientation::Portrait;
    indicator->playSpot =
        isPortrait ? NetworkIndicator::portraitPlaySpot : NetworkIndicator::landscapePlaySpot;
    // Pages use the default spot and a game its own. Both are stored so that the indicator can
    // move the strip; it starts at the page's.
    indicator->pageSpot = NoticeSpots{}.offline;
    indicator->pageSpot.Place(strip);
    indicator->loader = look::Icon(strip, "autorenew").At(anchor::kLeft, {70, 0});
    // Shifted 46 to the right to clear the icon at the left edge.
    indicator->messageText = look::Body(strip, "", {860, 110}).TextSize(40).At(46, 0);
}

// Unlike the popup, this modal is not hidden: creating the template is what shows the error. The
// title is in English only.
void BuildErrorPanel(Ref<Object> root) {
    root->Add<engine::Canvas>(kErrorSortOrder);
    const auto card = look::Modal(root, "IntegrationError", {920, 480}).card;
    look::Title(card, "Integration error").Tinted(look::kAlert);
    root->Add<SDKErrorPanel>()->messageText = look::Body(card, "", {800, 220}).At(0, -60);
}

}  // namespace

void pages::AddNotices(const Copy& copy, const GamePresentation& game) {
    // Either returns a copy, and binding it to this reference keeps it alive to the end of the
    // function. The assignment below writes only the static spot of this copy's orientation, so
    // the call for the other orientation doesn't overwrite it.
    const NoticeSpots& spots = copy.Either(game.portraitNotices, game.landscapeNotices);
    (copy.orientation == engine::Orientation::Portrait ? NetworkIndicator::portraitPlaySpot
                                                       : NetworkIndicator::landscapePlaySpot) = spots.offline;
    AddNotification(copy.root);
    AddPauseBox(copy.root, spots.pause);
    AddPopup(copy.root);
}

// Takes a parent instead of a Copy, as nothing here depends on orientation. The canvas with the
// component stays active while the icon is hidden.
void pages::AddLoader(Ref<Object> parent) {
    const Ref<Object> canvas = engine::AddCanvas("Loader", kLoaderSortOrder);
    canvas->SetParent(parent);
    canvas->Add<KUVLoadingUI>()->loadingIcon =
        look::Picture(canvas, "sdk/timer_badge", {170, 170}).Named("LoadingIcon").Hidden();
}

// The builders are handed over as functions, so the play spot is looked up when an indicator is
// built and not at registration.
void pages::RegisterNoticeTemplates() {
    engine::RegisterTemplate({"NetworkIndicator", BuildNetworkIndicator});
    engine::RegisterTemplate({"SDKIntegrationError", BuildErrorPanel});
}

}  // namespace KUVSDK
