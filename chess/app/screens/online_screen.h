#pragma once

#include "chess/app/screens/app_screen.h"
#include "chess/app/screens/generic_popup_ui.h"

namespace ReDuzur {

/// Base of the screens that cannot go on without a connection. While it is lost, they keep a popup up.
class OnlineScreen : public AppScreen {
public:
    GenericPopupData networkDisconnectionData{.infoText = "Network Disconnected !",
                                              .okayButtonText = "Main Menu",
                                              .action = [this] { OnNetworkDisconnected(); },
                                              .isNetworkDisconnect = true};

    /// The popup's button.
    virtual void OnNetworkDisconnected() = 0;

protected:
    /// What a screen needs at the moment. A room needs the internet too.
    enum class Need { Nothing, Internet, Room };

    virtual Need Needs() const { return Need::Internet; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    bool hasLostRoom_ = false;
};

}  // namespace ReDuzur
