#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "sdk/server/arn_game_result.h"

namespace KUVSDK {

/// Reads a sample of the game server's results, and logs the first player's name.
class JsonTesting : public engine::Component {
public:
    std::string textResource;

private:
    void OnStart() override {
        const auto results = ParseGameResults(engine::Resources::ReadText(textResource).value_or(""));
        if (results && !results->empty()) {
            engine::Log::Info("{}", results->front().profileData.playerName);
        } else {
            engine::Log::Error("'{}' holds no game result", textResource);
        }
    }
};

}  // namespace KUVSDK
