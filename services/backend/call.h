#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/backend/http_message.h"

namespace services::backend {

inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kServerError = 500;

/// Thrown by an endpoint to answer with an HTTP error status.
struct HttpError : std::runtime_error {
    HttpError(int status, const std::string& message) : std::runtime_error(message), status(status) {}

    int status;
};

/// A request as an endpoint reads it. Whatever is missing, ill-formed or not allowed throws HttpError.
class Call {
public:
    /// Nothing unless the path fits `pattern`, in which a segment "{name}" stands for any and names it.
    static std::optional<Call> Match(const HttpRequest& request, std::string_view pattern);

    const HttpRequest& Request() const { return request; }

    /// A named segment of the path, or else a field of the query or form.
    const std::string& Text(const std::string& name) const;
    std::string TextOr(const std::string& name, const std::string& fallback) const;
    int Integer(const std::string& name) const;
    nlohmann::json JsonBody() const;

    /// The account whose token the request carries.
    int Caller() const;
    /// The same, provided that it is the account that `id` names, in decimal or as its GUID.
    int CallerAs(std::string_view id) const;
    /// The same for the account named by "{user}".
    int User() const { return CallerAs(Text("user")); }

private:
    explicit Call(const HttpRequest& request) : request(request), values(request.fields) {}

    const HttpRequest& request;
    std::map<std::string, std::string> values;
};

/// The token in the Authorization header, or else in the field "access_token".
std::string_view TokenOf(const HttpRequest& request);

/// The body, if it is a JSON object of modest depth.
std::optional<nlohmann::json> JsonObjectOf(const HttpRequest& request);

nlohmann::json Success(nlohmann::json data);
/// A request that was understood and turned down, which is no HTTP error.
nlohmann::json Refusal(std::string_view message);

}  // namespace services::backend
