/*
 * Gathers the developer tools' addresses, accounts and sample users. Nothing is cached: each call
 * asks the options or reads the resource again.
 */
#include "sdk/devtools/test_setup.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/resources.h"
#include "sdk/data/json_view.h"

namespace KUVSDK::test_setup {

using engine::Device::Option;

std::string BackendUrl() {
    return Option("BackendUrl");
}
std::string GameServerHost() {
    // The developer's own server goes first; the room service's host is the fallback.
    return Option("DeveloperGameServer", Option("RoomServiceHost"));
}
std::string AccountPassword() {
    return Option("DeveloperPassword");
}
std::string DefaultAvatarUrl() {
    return Option("DeveloperAvatarUrl", BackendUrl() + "/avatars/0.png");
}

// Number 2 asks for the option "DeveloperAccount2" and otherwise yields an address that starts
// with "player2".
std::string AccountEmail(int number) {
    return Option(fmt::format("DeveloperAccount{}", number), fmt::format("player{}@movra.test", number));
}

std::vector<TestingUserProfile> Users() {
    std::vector<TestingUserProfile> users;
    for (const JsonView& user :
         JsonView::Parse(engine::Resources::ReadText("PlayerProfile").value_or("")).Items()) {
        users.push_back({user["AuthToken"].Text(), UserProfile::From(user["Profile"])});
        // Each token is registered with the log as it is read, before a caller gets the list and
        // could write it out.
        engine::Log::HideSecret(users.back().AuthToken);
    }
    return users;
}

TestingUserProfile FirstUser() {
    const std::vector<TestingUserProfile> users = Users();
    return users.empty() ? TestingUserProfile{} : users.front();
}

// Sets nine fields and leaves the rest, such as GameId, ContestId and Language, as the caller had
// them.
void SignIn(KUVGameConfig& config, const std::string& authToken, UserProfile profile,
            std::string contestType) {
    config.AuthToken = authToken;
    config.GameName = "KUV_SDK_Main";
    config.Host = GameServerHost();
    config.ContestType = std::move(contestType);
    config.AppVersionCode = "1";
    config.MaxPongDelay = 20;
    config.Zone = "KUV";
    config.Profile = std::move(profile);
    config.EntryFee = 5;
}

}  // namespace KUVSDK::test_setup
