/*
 * Logs the given line and leaves the quitting to a callback that runs after the wallet's pending
 * calls.
 */
#include "chess/app/session/exit_game.h"

#include "chess/app/session/qo_token_manager.h"
#include "engine/device/device.h"

namespace ReDuzur {

void QuitToHost(std::string_view logLine) {
    Log::Error("{}", logLine);
    QoTokenManager::Instance()->AfterPendingCalls([] {
        Log::Info("Quit Called...");
        engine::Device::QuitToHost();
    });
}

}  // namespace ReDuzur
