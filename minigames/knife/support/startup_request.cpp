#include "minigames/knife/support/startup_request.h"

#include "engine/device/device.h"
#include "engine/net/http.h"

namespace KunaiThrow {

void StartupRequest::Init(const engine::Component& behaviour) {
    std::string url = engine::Device::Option(kUrlOption);
    if (!url.empty()) engine::Http::Send(behaviour, {.url = std::move(url)}, [](const engine::HttpReply&) {});
}

}  // namespace KunaiThrow
