#pragma once

#include <memory>
#include <string_view>

#include "engine/core/log.h"

namespace VTools {

/// One link of a chain that a request travels along.
class IHandler {
public:
    virtual ~IHandler() = default;
    virtual void HandleRequest(std::string_view request) = 0;
};

/// Handles the requests that begin with "A" and passes the others on.
class ConcreteHandler : public IHandler {
public:
    std::shared_ptr<IHandler> NextHandler;

    bool CanHandleRequest(std::string_view request) const { return request.starts_with('A'); }

    void HandleRequest(std::string_view request) override {
        if (CanHandleRequest(request)) {
            engine::Log::Warning("ConcreteHandler handles the request: {}", request);
        } else if (NextHandler) {
            NextHandler->HandleRequest(request);
        } else {
            engine::Log::Warning("Request cannot be handled.");
        }
    }
};

}  // namespace VTools
