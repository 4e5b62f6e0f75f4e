#pragma once

#include <nlohmann/json.hpp>

#include "engine/device/settings.h"
#include "minigames/common/match_scene.h"
#include "sdk/session/kuv_manager.h"
#include "services/backend/backend.h"
#include "tests/minigames/common/match_flow.h"

namespace KUVSDK {

using services::Fault;
using services::Service;

/// A real session around a game that has no rules: the test scores and ends the match itself.
class SessionTest : public testing::Test {
protected:
    /// With `fields` on top of a bot battle's configuration, up to the splash page.
    void Launch(std::vector<std::string> fields = {}) {
        engine::Scene::Register("test", "Probe", [this] { minigames::AddTournament(game, ""); });
        fields.insert(fields.begin(), {"GameName=Probe", "SceneName=Probe", "EnableLog=true"});
        host.Start("knife", fields);
        host.Until("Splash");
    }

    minigames::Match& Play(const std::vector<std::string>& fields = {}) {
        Launch(fields);
        return minigames::EnterMatch(host);
    }

    /// One parameter of each command of that name that has reached the game server.
    std::vector<nlohmann::json> SentValues(std::string_view command, const std::string& key) {
        std::vector<nlohmann::json> values;
        for (const auto& entry : host.Sent(command)) values.push_back(entry.Data()[key]);
        return values;
    }

    /// The paths of the REST calls so far that contain `part`.
    std::vector<std::string> Paths(std::string_view part) {
        std::vector<std::string> paths;
        for (const auto& entry : host.Services().GetJournal().Entries()) {
            if (entry.name.starts_with('/') && entry.name.find(part) != std::string::npos)
                paths.push_back(entry.name);
        }
        return paths;
    }

    GamePresentation game{
        .title = {"Probe", "مسبار"},
        .logo = "look/trophy",
        .tutorial = {{"look/star", {"First page", "الأولى"}}, {"look/coin", {"Second page", "الثانية"}}},
        .botData = {.botIncreaseAmount = 50, .botDecreaseAmount = -20}};
    support::TestHost host;
};

}  // namespace KUVSDK
