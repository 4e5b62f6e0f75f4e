#pragma once

#include <string>
#include <vector>

#include "sdk/host/kuv_game_config.h"

namespace KUVSDK {

/// One entry of the text resource "PlayerProfile".
struct TestingUserProfile {
    std::string AuthToken;
    UserProfile Profile;
};

/// The addresses and accounts of the developer tools. All come from module options or text resources.
namespace test_setup {

std::string BackendUrl();
std::string GameServerHost();
std::string AccountEmail(int number);
std::string AccountPassword();
std::string DefaultAvatarUrl();
std::vector<TestingUserProfile> Users();
/// The first of Users, or an empty one.
TestingUserProfile FirstUser();

/// Fills in what every tool sets for a player who has logged in.
void SignIn(KUVGameConfig& config, const std::string& authToken, UserProfile profile,
            std::string contestType);

}  // namespace test_setup
}  // namespace KUVSDK
