#pragma once

#include <string>

#include "framework/web/web.h"

namespace framework {

/// A GET for text that carries the player's token. It still needs its callbacks, and Connect.
inline Web& AuthorizedGet(const engine::Tracked& owner, std::string url, std::string token) {
    return Web::Create(owner)
        .SetUrl(std::move(url), Web::RequestType::GET, Web::ResponseType::TEXT)
        .AddHeader("Authorization", std::move(token));
}

/// A POST of JSON for text that carries the player's token. It still needs its body if it has one, its
/// callbacks, and Connect.
inline Web& AuthorizedJsonPost(const engine::Tracked& owner, std::string url, std::string token) {
    return Web::Create(owner)
        .SetUrl(std::move(url), Web::RequestType::POST, Web::ResponseType::TEXT)
        .AddHeader("Authorization", std::move(token))
        .AddHeader("Content-Type", "application/json");
}

}  // namespace framework
