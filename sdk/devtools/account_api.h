#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"

/// The platform's account service, to which only the developer tools log in.
namespace KUVSDK::AccountApi {

struct User {
    std::string Password;
    /// ISO 8601, with an offset.
    std::string UpdatedAt;
    std::string CreatedAt;
    /// GUIDs.
    std::string Group;
    std::string Id;
    std::string Email;
    std::string Phone;
    std::string Name;
    std::string Token;
};

struct Data {
    bool Status = false;
    AccountApi::User User;
};

struct LoginData {
    bool Status = false;
    std::string Message;
    AccountApi::Data Data;
    std::int64_t Code = 0;
};

/// A reply without a token is a failure too.
void Login(const engine::Tracked& owner, const std::string& email, const std::string& password,
           std::function<void(const User&)> onSuccess, std::function<void()> onFailure = {});

}  // namespace KUVSDK::AccountApi
