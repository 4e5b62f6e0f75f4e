#pragma once

#include "engine/core/object.h"

namespace qo::ludo::masters::scripts::gameCache {

/// Watches an online game's connection: whether the internet is there, and whether the room service answers
/// fast enough. The game type reads the verdicts and shows the panels.
class ReConnectionPanel : public engine::Component {
public:
    /// Empty outside a game.
    static inline engine::Ref<ReConnectionPanel> Instance;

    engine::Ref<engine::Object> reconnectionPanel;
    engine::Ref<engine::Object> stableConnectionPanel;
    /// In milliseconds.
    int maxPingForDisconnection = 700;
    // Seconds of such latency.
    double maxTimeForStableConnectionPopup = 6;
    double maxTimeForDisconnection = 10;

    bool IsInternetConnected() const { return _isInternetConnected; }
    bool WaitingForStableConnection() const { return _waitingForStableConnection; }

    /// Starts both checks from a clean slate.
    void CheckConnection();
    void CheckNetworkConnection();
    void CheckRelayConnection();
    /// Stops both, and hides the panels.
    void StopCheckingConnection();
    void StopCheckingNetworkConnection() { _connectionNetworkTest.Stop(); }
    void StopCheckingRelayConnection() { _connectionRelayTest.Stop(); }
    /// The room has been reached again, which overrules the last verdict on the internet.
    void OnRejoined();

    void ToggleReconnection(bool setActive);
    void ToggleWaitingForStableConnection(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameAborted() { _isGameAborted = true; }
    engine::Routine iCheckForInternetConnection();
    engine::Routine iCheckForRelayPing();

    engine::Job _connectionNetworkTest;
    engine::Job _connectionRelayTest;
    bool _isInternetConnected = true;
    bool _waitingForStableConnection = false;
    bool _isGameAborted = false;
};

}  // namespace qo::ludo::masters::scripts::gameCache
