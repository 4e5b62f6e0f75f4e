/*
 * Fills the settings records with this build's values, which are fixed in code except for the
 * backend's address.
 */
#include "ludo/shell/global_settings.h"

#include "ludo/shell/deployment.h"

namespace Zentu::Tools::GlobalSettings {

ServerEndpoint ServerEndpoint::Load() {
    // Both end points get the same address, so choosing one or the other changes nothing here.
    const std::string url = qo::ludo::Deployment::BackendUrl();
    return {.restApiProdEnd = url, .restApiTestEnd = url};
}

LogsSettings LogsSettings::Load() {
    // Only this flag departs from the defaults; the other three log toggles stay true.
    return {.productionEndpoint = {.nonEditorLogs = false}};
}

BuildSettings BuildSettings::Load() {
    constexpr char kVersion[] = "1.0.0";
    return {.testEndpoint = {kVersion, kVersion},
            .productionEndpoint = {kVersion, kVersion},
            .androidVersion = kVersion,
            .iosVersion = kVersion};
}

std::string BuildSettings::GetRemiderString() const {
    std::string text;
    // The last reminder ends in a line break too, and no reminders give an empty text.
    for (const std::string& reminder : reminders) text += reminder + '\n';
    return text;
}

}  // namespace Zentu::Tools::GlobalSettings
