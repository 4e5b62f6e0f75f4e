#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace services {

inline constexpr int kBackendPort = 9980;
inline constexpr int kAvatarCount = 12;

/// A development account. Every positive number names one, so programs agree on it without a sign-up.
struct LocalAccount {
    int number = 0;
    std::string id;  ///< The number in decimal.
    std::string name;
    std::string token;
    std::string email;
    std::string phone;
    int avatarId = 0;
};

inline LocalAccount LocalAccountByNumber(int number) {
    static constexpr std::array<std::string_view, kAvatarCount> kNames = {
        "Alex", "Maya", "Omar", "Lina", "Noah", "Sara", "Ravi", "Zoe", "Karim", "Mia", "Leo", "Nadia"};
    const auto index = static_cast<std::uint32_t>(number) - 1;
    const std::string_view name = kNames[index % kNames.size()];
    // The check digits only keep a mistyped token from naming another account; they are no secret.
    const std::uint32_t checkDigits = (index + 1) * 2654435761U;
    return {
        .number = number,
        .id = std::to_string(number),
        .name = index < kNames.size() ? std::string(name) : fmt::format("{} {}", name, number),
        .token = fmt::format("local-token-{}-{:08x}", number, checkDigits),
        .email = fmt::format("player{}@movra.test", number),
        .phone = fmt::format("555{:07}", number),
        .avatarId = static_cast<int>(index % kAvatarCount),
    };
}

/// The id under which the account service knows an account; the other services accept it too.
inline std::string AccountGuid(int account) {
    return fmt::format("00000000-0000-4000-8000-{:012}", account);
}

/// The account that owns `token`, which may start with "Bearer ".
inline std::optional<LocalAccount> LocalAccountByToken(std::string_view token) {
    constexpr std::string_view kScheme = "Bearer ";
    constexpr std::string_view kPrefix = "local-token-";
    if (token.starts_with(kScheme)) token.remove_prefix(kScheme.size());
    if (!token.starts_with(kPrefix)) return std::nullopt;

    int number = 0;
    std::from_chars(token.data() + kPrefix.size(), token.data() + token.size(), number);
    if (number < 1) return std::nullopt;
    LocalAccount account = LocalAccountByNumber(number);
    if (account.token != token) return std::nullopt;
    return account;
}

/// The one base address of the console, user, account, voice-room and help services; no closing slash.
inline std::string BackendUrl(std::string_view address, int port = kBackendPort) {
    return fmt::format("http://{}:{}", address, port);
}

inline std::string AvatarUrl(std::string_view backendUrl, int avatarId) {
    return fmt::format("{}/avatars/{}.png", backendUrl, avatarId);
}

}  // namespace services
