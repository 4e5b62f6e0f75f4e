/*
 * Drives what the player sees around a lost connection, and the version text. ConnectionLostPopup
 * turns a press on Retry into a routine that brings the relay back, returns to the room and asks
 * the hub to resync. The other classes are small: a notice that hides itself, a dialog for a start
 * without internet, and a canvas of which one is kept across scenes.
 */
#include "ludo/net/connection_screens.h"

#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/net/reconnection_panel.h"
#include "ludo/net/relay_manager.h"
#include "ludo/screens/in_game_menus.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/game_version.h"
#include "ludo/shell/global_settings.h"

namespace qo::ludo::ui {
namespace {

using engine::PeerState;
using masters::scripts::gameCache::ReConnectionPanel;
using StringColorExtension::ToOrange;

constexpr double kStatePollSeconds = 0.1;
constexpr double kConnectingSeconds = 2;

}  // namespace

void ConnectionLostPopup::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Retry") Retry();
    // The popup comes back for as long as the connection is lost, so the way out is to leave the game.
    if (buttonName == "Button-Exit") SwitchTo<GameMenuScreen>();
}

void ConnectionLostPopup::StepAsideForTheQuestion() {
    // Checked on enabling and again each frame, so the card returns as soon as the leave menu
    // closes. Only the card is switched, because the popup must stay active for OnFrame to run.
    card->SetActive(!ScreenFactory::Instance()->GetPanel<GameMenuScreen>()->IsActive());
}

void ConnectionLostPopup::Retry() {
    ReConnectionPanel& watchdog = *ReConnectionPanel::Instance;
    if (watchdog.IsInternetConnected()) Open<LoadingScreen>();
    // With internet the popup gives way to the loading screen; without it the popup stays up. The
    // attempt below starts in both cases.
    watchdog.ToggleReconnection(!watchdog.IsInternetConnected());
    // On the watchdog, since this popup may just have been hidden.
    retrying_.Stop();
    // The earlier attempt has been stopped, so repeated presses never leave two routines rejoining
    // at once.
    retrying_ = watchdog.Run(ReconnectAndRejoin());
}

engine::Routine ConnectionLostPopup::ReconnectAndRejoin() {
    // Holds its own references to the relay and the hub and uses nothing of the popup, so it can
    // go on while the popup is hidden.
    const engine::Ref<networking::RelayManager> relay = networking::RelayManager::Instance();
    const engine::Ref<gameplay::GamePlayManager> hub = gameplay::GamePlayManager::Instance();
    engine::Log::Info("{}", ToOrange(fmt::format("Networs State: {}", NameOf(relay->NetworkState()))));
    while (relay->NetworkState() == PeerState::Disconnecting) co_await engine::Seconds(kStatePollSeconds);

    // Disconnecting has been waited out above, since neither branch here deals with that state.
    if (relay->NetworkState() == PeerState::Disconnected) {
        engine::Log::Info("{}",
                          ToOrange(fmt::format("Trying to Reconnect: {}", NameOf(relay->NetworkState()))));
        if (!relay->ReconnectAndRejoin()) {
            hub->OnRejoinRefused();
            co_return;
        }
    } else if (relay->IsConnected() && !relay->IsInRoom()) {
        // The connection survived but the room was left, so the room id kept in the session is
        // enough to return.
        relay->RejoinRoom(game::GameManager::Instance()->roomID);
    }
    // Reached on each path but a refusal, even when the relay is already in the room, since events
    // may have been missed in the meantime.
    hub->RejoinAndResyncTheRoom();
}

void ConnectingScreen::Activate() {
    Screen::Activate();
    After(kConnectingSeconds, [this] { Disable(); });
}

}  // namespace qo::ludo::ui

namespace qo::ludo::networking {

void ConnectionLostController::OnStart() {
    GetObject().KeepAcrossScenes();
    if (!engine::Device::IsReachable()) showDialog();
}

void ConnectionLostController::closeApp() {
    engine::Device::ExitApplication();
}

}  // namespace qo::ludo::networking

namespace qo::ludo::masters::scripts {

void PersistentCanvas::OnCreate() {
    // A later copy destroys itself before it can take over _instance or be kept across scenes.
    if (_instance) return GetObject().Destroy();
    _instance = this;
    GetObject().KeepAcrossScenes();
}

void PersistentCanvas::OnStart() {
    const auto build = Zentu::Tools::GlobalSettings::BuildSettings::Load();
    // With useAppVersion set, version 2.1 and build 7 would read "2.1 (7) "; otherwise the test
    // endpoint's version stands alone.
    versionText->SetText(build.useAppVersion
                             ? fmt::format("{} ({}) ", build.androidVersion, GameVersion::BuildNumber)
                             : build.testEndpoint.androidVersion);
}

}  // namespace qo::ludo::masters::scripts
