/*
 * Looks up the server address and the application key on each call, so that neither is cached
 * here.
 */
#include "ludo/rest/rest_api_constants.h"

#include "ludo/shell/deployment.h"
#include "ludo/shell/global_settings.h"

namespace qo::ludo::restapi::RestApiConstants {

std::string BASE_URL() {
    return Zentu::Tools::GlobalSettings::ServerEndpoint::Load().restApiTestEnd;
}

std::string APPLICATION_KEY_VALUE() {
    return Deployment::ApplicationKey();
}

}  // namespace qo::ludo::restapi::RestApiConstants
