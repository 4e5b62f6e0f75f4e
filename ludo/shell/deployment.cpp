/*
 * Reads Ludo's settings from the host's options anew on each call.
 */
#include "ludo/shell/deployment.h"

#include "engine/device/device.h"

namespace qo::ludo::Deployment {

using engine::Device::Option;

std::string BackendUrl() {
    // Ludo's own address comes first, and the shared one is the fallback.
    const std::string url = Option("LudoBackendUrl", Option("BackendUrl"));
    return url.ends_with('/') ? url : url + '/';
}

std::string ApplicationKey() {
    return Option("LudoApplicationKey");
}

// Returned as it stands, because the voice requests' paths bring their own leading slash.
std::string voiceServiceBaseUrl() {
    return Option("VoiceServiceUrl", Option("BackendUrl"));
}

std::string FeedbackMailAddress() {
    return Option("FeedbackMailAddress");
}

}  // namespace qo::ludo::Deployment
