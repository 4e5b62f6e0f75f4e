/*
 * Builds the connection panels, the canvases that outlive scenes, and a developer scene for the
 * room service. Each builder creates the objects, adds the components that drive them and then
 * hands over the references those components need. The dialogs and strips start hidden, and their
 * components show them later. Button names matter where a screen handles presses by name; the
 * other buttons carry their own click handlers.
 */
#include "ludo/net/net_scenes.h"

#include "framework/look/look.h"
#include "ludo/net/connection_screens.h"
#include "ludo/net/reconnection_panel.h"
#include "ludo/net/sample_test.h"

namespace qo::ludo::networking {
namespace {

using engine::Object;
using engine::Ref;
namespace anchor = look::anchor;

constexpr int kVersionSortOrder = 12;
// Higher than the version canvas, so that the dialog lies over the version text.
constexpr int kStartDialogSortOrder = 40;
constexpr int kTestSlots = 3;
const look::Vec2 kChoiceSize{370, 144};

/// An inactive card with a crossed-out signal, a title and a text, and room for two buttons below.
look::ModalParts NoConnectionCard(Ref<Object> canvas, std::string name, std::string title, std::string text) {
    // The root and the card inside it are returned separately, because callers show or hide the
    // root as a whole while the popup can put away the card alone.
    const look::ModalParts dialog = look::Modal(canvas, std::move(name), {880, 720});
    look::Icon(dialog.card, "wifi_off", 150, look::kAlert).Dock(anchor::kTop, {0, 50});
    look::Title(dialog.card, std::move(title)).Dock(anchor::kTop, {0, 206});
    look::Body(dialog.card, std::move(text), {760, 160}).Dock(anchor::kTop, {0, 320});
    dialog.root.Hidden();
    return dialog;
}

void AddChoices(Ref<Object> card, Ref<Object> left, Ref<Object> right) {
    look::Row(card, {left, right}).At(anchor::kBottom, {0, 130});
}

/// An inactive strip at the top of the screen. The game stays in view and within reach.
Ref<Object> WaitingStrip(Ref<Object> canvas, std::string name, std::string text) {
    // It is only a card, with no modal layer around it, which is what leaves the table usable
    // underneath.
    const auto strip = look::Card(look::SafeArea(canvas), std::move(name), {740, 128}, look::kTile)
                           .Dock(anchor::kTop, {0, 24})
                           .Hidden();
    look::Spinner(strip, 72, look::kGold).Dock(anchor::kLeft, {30, 0});
    look::Body(strip, std::move(text), {600, 110}).TextSize(36).At(46, 0);
    look::PopInWhenShown(strip);
    return strip;
}

}  // namespace

void AddConnectionWatchdog(Ref<Object> canvas, Ref<ScreenFactory> screens) {
    // The watchdog sits on the canvas and not on a panel, so hiding its panels does not switch it
    // off.
    const auto watchdog = canvas->Add<masters::scripts::gameCache::ReConnectionPanel>();
    watchdog->stableConnectionPanel =
        WaitingStrip(canvas, "StableConnectionPanel", "Waiting for a stable connection");

    const look::ModalParts lost =
        NoConnectionCard(canvas, "ReconnectionPanel", "Connection lost",
                         "Your seat is kept for a minute. Check your network and retry.");
    // These two have no click handler: ConnectionLostPopup::OnButton compares the names, so a name
    // changed here must be changed there too.
    AddChoices(lost.card, look::QuietButton("Button-Exit", "Exit", kChoiceSize),
               look::PrimaryButton("Button-Retry", "Retry", kChoiceSize));
    // The watchdog switches the root, while the popup on that root switches only the card. If both
    // were the same object, the popup would turn itself off when stepping aside and could not
    // bring itself back.
    watchdog->reconnectionPanel = lost.root;
    const auto popup = lost.root->Add<ui::ConnectionLostPopup>();
    popup->card = lost.card;
    // The popup and the connecting strip are listed so that they can be opened as screens. The
    // stable-connection strip has no screen component and is left to the watchdog.
    screens->allPanels.push_back(popup);
    screens->allPanels.push_back(
        WaitingStrip(canvas, "ConnectingScreen", "Connecting")->Add<ui::ConnectingScreen>());
}

void AddPersistentCanvases() {
    const Ref<Object> versionCanvas = engine::AddCanvas("PersistentCanvas", kVersionSortOrder);
    // The text starts empty, and PersistentCanvas::OnStart fills it in.
    versionCanvas->Add<masters::scripts::PersistentCanvas>()->versionText =
        look::Caption(look::SafeArea(versionCanvas), "", {260, 40})
            .Named("Version")
            .TextSize(look::kSmallestTextSize)
            .Tinted(look::kMutedText.WithAlpha(0.5f))
            .Aligned(engine::Align::Right)
            .Dock(anchor::kBottomRight, {20, 6});

    const Ref<Object> dialogCanvas = engine::AddCanvas("ConnectionLostController", kStartDialogSortOrder);
    // The controller goes on the canvas, which stays active, so its OnStart can run and reveal the
    // hidden dialog.
    const auto controller = dialogCanvas->Add<ConnectionLostController>();
    const look::ModalParts dialog = NoConnectionCard(dialogCanvas, "NoInternetDialog", "No internet",
                                                     "You can still play the computer, or pass and play.");
    // Despite its name, this field takes the dialog's root, the object that showDialog activates.
    controller->canvas = dialog.root;
    // The controller is a plain component and not a screen, so each button is given its handler
    // directly.
    AddChoices(
        dialog.card,
        look::QuietButton("Button-CloseApp", "Quit", kChoiceSize)
            .OnClick(*controller, [controller] { controller->closeApp(); }),
        look::PrimaryButton("Button-Continue", "Continue", kChoiceSize).OnClick(*controller, [controller] {
            // Takes away the controller's object, the canvas, and the dialog with it, so the
            // warning does not come back in later scenes.
            controller->destroy();
        }));
}

void BuildConnectionTestScene() {
    const look::PageParts page = look::Page(engine::AddCanvas("Canvas"), "SampleTest", "Connection test");
    page.back.Hidden();
    const Ref<SampleTest> test = page.root->Add<SampleTest>();
    const Ref<Object> column = look::Column(page.content, {}, 40);
    test->_RoomNameText = look::Number(column, "").Named("RoomName");

    const Ref<Object> slots = look::Row(column);
    // Slots are named from 1 but stored from 0, so "Slot 1" is _Avatars[0] and "Slot 3" is
    // _Avatars[2].
    for (int index = 1; index <= kTestSlots; ++index) {
        const Ref<Object> card = look::Card(slots, fmt::format("Slot {}", index), {300, 320});
        look::Avatar(card, 180).At(0, 40);
        test->_Avatars.push_back(card->Add<DemoAvatar>());
        // "Loading" stands in each slot until a name is set.
        test->_Avatars.back()->m_NameText = look::Body(card, "Loading", {270, 70}).At(0, -106);
    }

    test->_InputField = look::TextField(column, "Input-Name", "Your name");
    look::PrimaryButton(column, "Button-Connect", "Connect").OnClick(*test, [test] {
        test->OnClickConnect();
    });
    look::QuietButton(column, "Button-Disconnect", "Disconnect").OnClick(*test, [test] {
        test->OnClickDisconnect();
    });
    look::QuietButton(column, "Button-Rejoin", "Rejoin").OnClick(*test, [test] { test->RejoinTheRoom(); });
}

}  // namespace qo::ludo::networking
