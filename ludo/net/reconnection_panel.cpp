/*
 * Watches the connection of an online game with two routines. One pings an address and keeps
 * _isInternetConnected up to date; the other measures how long the relay stays slow and gives the
 * game up when that lasts too long. The second relies on the first, since it counts slow time only
 * while the internet is held to be connected. CheckConnection starts both afresh, and
 * StopCheckingConnection ends both and hides the panels.
 */
#include "ludo/net/reconnection_panel.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/net/ping.h"
#include "framework/text/string_color_extension.h"
#include "ludo/net/event_manager.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"

namespace qo::ludo::masters::scripts::gameCache {
namespace {

using manager::EventManager::onGameAborted;
using networking::RelayManager;
namespace Device = engine::Device;

constexpr double kPingWaitSeconds = 1;
constexpr int kPingsPerVerdict = 6;

/// The setting PING_IP, or else the room service itself.
std::string PingAddress() {
    return Device::Option("PING_IP", Device::Option("RoomServiceHost", "127.0.0.1"));
}

}  // namespace

void ReConnectionPanel::OnCreate() {
    // An instance whose object is already doomed does not count, so a new table can install its
    // own watchdog before the old one is gone.
    if (Instance && !Instance->GetObject().IsDoomed()) return DestroyComponent();
    Instance = this;
    ToggleReconnection(false);
}

void ReConnectionPanel::OnEnable() {
    onGameAborted.Listen(*this, &ReConnectionPanel::OnGameAborted);
}

void ReConnectionPanel::OnDisable() {
    onGameAborted.Remove(*this);
}

void ReConnectionPanel::CheckConnection() {
    _isInternetConnected = true;
    _waitingForStableConnection = false;
    _isGameAborted = false;
    CheckNetworkConnection();
    CheckRelayConnection();
}

void ReConnectionPanel::CheckNetworkConnection() {
    // Stopping first keeps two loops from writing the same flag.
    StopCheckingNetworkConnection();
    _connectionNetworkTest = Run(iCheckForInternetConnection());
}

void ReConnectionPanel::CheckRelayConnection() {
    StopCheckingRelayConnection();
    _connectionRelayTest = Run(iCheckForRelayPing());
}

void ReConnectionPanel::StopCheckingConnection() {
    StopCheckingNetworkConnection();
    StopCheckingRelayConnection();
    // With no routine left to correct it, the flag must not be left saying that the connection is
    // lost.
    _isInternetConnected = true;
    _waitingForStableConnection = false;
    ToggleReconnection(false);
    ToggleWaitingForStableConnection(false);
}

void ReConnectionPanel::OnRejoined() {
    _isInternetConnected = true;
    ToggleReconnection(false);
    // A new routine drops the pings begun before the rejoin, so their verdict cannot overwrite the
    // flag just set.
    CheckNetworkConnection();
}

void ReConnectionPanel::ToggleReconnection(bool setActive) {
    if (reconnectionPanel->IsActive() != setActive) reconnectionPanel->SetActive(setActive);
}

void ReConnectionPanel::ToggleWaitingForStableConnection(bool value) {
    if (stableConnectionPanel->IsActive() != value) stableConnectionPanel->SetActive(value);
}

engine::Routine ReConnectionPanel::iCheckForInternetConnection() {
    while (true) {
        co_await engine::NextFrame();
        bool hasAnswered = false;
        for (int attempt = 0; attempt < kPingsPerVerdict; ++attempt) {
            engine::Ping ping(PingAddress(), wire::rooms::kPort);
            co_await engine::RealSeconds(kPingWaitSeconds);
            hasAnswered = ping.IsDone();
            // One answer settles it after a second. Silence takes six pings, about six seconds,
            // unless the device itself reports no network, which ends the wait at once.
            if (hasAnswered || !Device::IsReachable()) break;
            engine::Log::Info("{}",
                              StringColorExtension::ToWhite(fmt::format("Waiting For Ping {}", attempt)));
        }
        // After an abort the relay is no longer expected to be connected, so the ping and the
        // device decide alone.
        const bool hasService = _isGameAborted || RelayManager::Instance()->IsConnected();
        _isInternetConnected = hasAnswered && Device::IsReachable() && hasService;
    }
}

engine::Routine ReConnectionPanel::iCheckForRelayPing() {
    double timeout = 0;
    while (timeout < maxTimeForDisconnection) {
        _waitingForStableConnection = timeout > maxTimeForStableConnectionPopup;
        co_await engine::NextFrame();
        const bool isSlow =
            _isInternetConnected && RelayManager::Instance()->Ping() >= maxPingForDisconnection;
        // Only unbroken slowness adds up: a single good frame, or a lost connection, sets the
        // count back to zero.
        timeout = isSlow ? timeout + engine::Time::Delta() : 0;
    }
    _waitingForStableConnection = false;
    // The game is abandoned before the event is raised, so listeners hear of it afterwards. This
    // panel is one of them while it is enabled.
    networking::RelayGameplayManager::Instance()->AbandoneGame(gameplay::AbortReason::LowPing);
    manager::EventManager::RaiseOnGameAborted();
}

}  // namespace qo::ludo::masters::scripts::gameCache
