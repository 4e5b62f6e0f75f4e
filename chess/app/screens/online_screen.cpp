/*
 * Watches the relay while a screen is enabled and compares its needs with the connection each
 * frame, so the notice returns if it is closed while still cut off.
 */
#include "chess/app/screens/online_screen.h"

#include "chess/app/net/relay_manager.h"
#include "engine/device/device.h"

namespace ReDuzur {

using Networking::RelayManager;

void OnlineScreen::OnEnable() {
    hasLostRoom_ = false;
    RelayManager::OnDisconnectedFromRelay.Listen(*this, [this](engine::DisconnectCause cause) {
        // ByClient means that the app itself disconnected, which is no loss.
        if (cause != engine::DisconnectCause::ByClient) hasLostRoom_ = true;
    });
}

void OnlineScreen::OnDisable() {
    RelayManager::OnDisconnectedFromRelay.Remove(*this);
}

void OnlineScreen::OnFrame() {
    const Need need = Needs();
    if (need == Need::Nothing) return;
    const bool isCutOff = !engine::Device::IsReachable() || (need == Need::Room && hasLostRoom_);
    if (isCutOff && !GenericPopupUI::IsOpen()) GenericPopupUI::Open(networkDisconnectionData);
}

}  // namespace ReDuzur
