#pragma once

#include <string>

#include "framework/web/web.h"

namespace qo::ludo::game {

/// A GET for text that carries the player's token. It still needs its callbacks, and Connect.
inline Web& AuthorizedGet(const engine::Tracked& owner, std::string url, std::string token) {
    return Web::Create(owner)
        .SetUrl(std::move(url), Web::RequestType::GET, Web::ResponseType::TEXT)
        .AddHeader("Authorization", std::move(token));
}

}  // namespace qo::ludo::game
