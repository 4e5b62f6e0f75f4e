/*
 * Puts the whole game scene together and offers it as a template. Build adds the managers to the
 * root, then the canvases for the table, the connection, the screens and the notices. The hud
 * component is made early and handed to the helpers, which store labels and windows in its fields
 * and tie buttons to its methods. The steps in Build depend on one another, since later ones take
 * objects that earlier ones made, and the game manager relies on them all.
 */
#include "ludo/gameplay/scene/gameplay_scene.h"

#include "framework/look/look.h"
#include "ludo/gameplay/board/board_manager.h"
#include "ludo/gameplay/fsm/state_context_factory.h"
#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/gameplay/hud/gameplay_ui_manager.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/scene/board_scene.h"
#include "ludo/gameplay/scene/finish_window_scene.h"
#include "ludo/gameplay/scene/seat_scene.h"
#include "ludo/gameplay/scene/table_style.h"
#include "ludo/net/net_scenes.h"
#include "ludo/net/room_manager.h"
#include "ludo/screens/screens_scene.h"
#include "ludo/screens/sign_in_popups.h"

namespace qo::ludo::gameplay {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace anchor = look::anchor;
namespace order = scene::order;

constexpr float kEdge = 28;

// Each canvas gets a sort order of its own, so what covers what is set by the order constants and
// not by the sequence of calls in Build.
Ref<Object> AddCanvas(Ref<Object> root, std::string name, int sortOrder) {
    const Ref<Object> canvas = root->AddChild(std::move(name));
    canvas->Add<engine::Canvas>(sortOrder);
    return canvas;
}

void AddHeader(Ref<GamePlayUiManager> hud, Ref<Object> safe) {
    // This helper captures by reference, which holds because it is used only inside AddHeader. The
    // actions passed to it stay with the buttons, so they capture `hud` by value.
    const auto addButton = [&](std::string name, std::string icon, Vec2 corner,
                               std::function<void()> action) {
        const auto button =
            look::IconButton(safe, std::move(name), std::move(icon)).Dock(corner, Vec2{kEdge});
        // Emptying the look's sound keeps these two buttons from playing one of their own on a
        // click.
        button.OnClick(*hud, std::move(action)).Root()->Get<look::ButtonLook>()->sound = {};
    };
    addButton("Button-Menu", "menu", anchor::kTopLeft, [hud] { hud->ShowGameMenu(); });
    addButton("Button-Settings", "settings", anchor::kTopRight, [hud] { hud->ShowSettingsScreen(); });

    // Coins and lives together are centred: the coins reach from -260 to 40 and the lives from 64
    // to 260, with 24 between them. A change to one width or offset calls for a change to the
    // other.
    hud->coinsCountText =
        look::CoinAmount(safe, "0", {300, 84}).Named("Coins").Dock(anchor::kTop, {-110, 46});
    const auto lives = look::Pill(safe, "0", {196, 84}).Named("Lives").Dock(anchor::kTop, {162, 46});
    lives->picture = engine::Sprite("look/heart");
    hud->livesText = lives;
}

/// The card, and the label for the reason.
std::pair<look::ModalParts, Ref<engine::Label>> AddDroppedNotice(Ref<Object> canvas, std::string name,
                                                                 float height) {
    const look::ModalParts notice = look::Modal(canvas, std::move(name), {880, height});
    // The icon takes 56 to 206 from the top and the text 226 to 396, so a card needs more than 396
    // in height, and more still if it has a button.
    look::Icon(notice.card, "person_off", 150, look::kAlert).Dock(anchor::kTop, {0, 56});
    notice.root.Hidden();
    return {notice, look::Body(notice.card, "", {760, 170}).TextSize(50).Dock(anchor::kTop, {0, 226})};
}

// Each notice is built hidden. The hud receives its root, in order to show it, and its label, in
// order to write the text, which is empty until then.
void AddNotices(Ref<GamePlayUiManager> hud, Ref<Object> canvas) {
    const auto [leaving, leavingText] = AddDroppedNotice(canvas, "LeavingGamePopup", 460);
    hud->leavingGamePopup = leaving.root;
    hud->leavingGameText = leavingText;

    // At 640 high, this card has 244 left below the text, where the OK button goes. The leaving
    // notice is 460 high and is given no button.
    const auto [kickOut, kickOutText] = AddDroppedNotice(canvas, "KickOutWindow", 640);
    hud->kickOutWindow = kickOut.root;
    hud->kickOutText = kickOutText;
    look::PrimaryButton(kickOut.card, "Button-KickOutExit", "OK")
        .Dock(anchor::kBottom, {0, 56})
        .OnClick(*hud, [hud] { hud->KickOutWindowExit(); });

    // As the connection's own cards say it, since it is their story's end.
    const look::ModalParts lost = look::Modal(canvas, "LostConnectionWindow", {880, 720});
    look::Icon(lost.card, "wifi_off", 150, look::kAlert).Dock(anchor::kTop, {0, 50});
    look::Title(lost.card, "Connection lost").Dock(anchor::kTop, {0, 206});
    hud->lostConnectionText = look::Body(lost.card, "", {760, 160}).Dock(anchor::kTop, {0, 320});
    look::PrimaryButton(lost.card, "Button-LostConnectionExit", "OK")
        .Dock(anchor::kBottom, {0, 56})
        .OnClick(*hud, [hud] { hud->LostConnectionWindowExit(); });
    lost.root.Hidden();
    hud->lostConnectionWindow = lost.root;
}

void Build(Ref<Object> root) {
    root->Add<networking::RoomManager>();
    root->Add<fsm::StateContextFactory>();
    // Made before the parts of the screen, because AddHeader and AddNotices write into its fields
    // and bind its methods to their buttons.
    const Ref<GamePlayUiManager> hud = root->Add<GamePlayUiManager>();

    const Ref<Object> tableCanvas = AddCanvas(root, "Table", order::kTable);
    look::Backdrop(tableCanvas);
    const Ref<Object> safe = look::SafeArea(tableCanvas);
    AddHeader(hud, safe);
    const Ref<Object> table = look::Area(safe, "Seats", Vec2{scene::kBoardPixels}).At(0, 0);
    // The row has to exist before the seats, since AddSeats fills it with the buttons of the
    // player's own seat.
    const auto buttonRow = look::Row(table).Named("OwnButtons").Sized(1000, 120).At(0, -836);
    buttonRow->gravity = anchor::kLeft;
    // As an argument, AddBoard has finished before AddSeats begins, so every tile is in place when
    // the seats collect their paths.
    scene::AddSeats(table, *scene::AddBoard(table), buttonRow);

    const Ref<Object> connectionCanvas = AddCanvas(root, "Connection", order::kConnection);
    const Ref<Object> screensCanvas = AddCanvas(root, "Screens", order::kScreens);
    // The factory sits on the screens canvas, yet the connection watchdog on the other canvas
    // takes it as well, so it must be made before both the watchdog and the panels.
    const Ref<ScreenFactory> screens = screensCanvas->Add<ScreenFactory>();
    networking::AddConnectionWatchdog(connectionCanvas, screens);
    screens->allPanels.push_back(scene::AddFinishWindow(screensCanvas));
    ui::AddGameplayScreens(screensCanvas, screens);
    // Looked up by type, and so only after AddGameplayScreens has been given the factory.
    hud->invalidSessionPopup = screens->GetPanel<ui::InvalidSessionPopup>();
    AddNotices(hud, AddCanvas(root, "Notices", order::kNotices));

    // Last, because its creation starts the game.
    root->AddChild("GamePlayManager")->Add<GamePlayManager>();
}

}  // namespace

// Nothing is built here. Build runs on the new root object when the template is instantiated.
engine::Template GameplayTemplate() {
    return {GlobalConstants::GameSceneName, Build};
}

}  // namespace qo::ludo::gameplay
