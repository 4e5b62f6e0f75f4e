#pragma once

#include <optional>
#include <string_view>

namespace services::backend {

/// The content of a file of `public/` by its URL path, such as "/avatars/3.png". The build writes this.
std::optional<std::string_view> PublicFile(std::string_view path);

}  // namespace services::backend
