/*
 * Picks the configuration in force and returns a reference into its holder, so whoever keeps it
 * longer must copy it.
 */
#include "sdk/host/current_config.h"

#include "sdk/host/kuv_native_interface.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {

const KUVGameConfig& CurrentConfig() {
    static const KUVGameConfig kDefault{.Language = "en"};
    if (KUVManager::Instance && KUVManager::Instance->HasSession()) return KUVManager::Instance->gameConfig;
    return KUVNativeInterface::Instance ? KUVNativeInterface::Instance->kUVGameConfig : kDefault;
}

}  // namespace KUVSDK
