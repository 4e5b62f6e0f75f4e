/*
 * Gives endpoints a checked view of an HTTP request. Match fits the path to a pattern and collects
 * the named segments alongside the query or form fields, and the accessors then read from that one
 * map. Missing or malformed values become HttpError, so an endpoint can use what it gets without
 * further checks. A Call refers to its request instead of copying it, so the request must outlive
 * it.
 */
#include "services/backend/call.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "services/backend/local_account.h"

namespace services::backend {
namespace {

/// Removes the first "/segment" from `path` and returns it without the slash.
std::string_view TakeSegment(std::string_view& path) {
    // The path must start with a slash. "/a/b" yields "a" and leaves "/b"; the last segment leaves
    // the empty text.
    path.remove_prefix(1);
    const std::string_view segment = path.substr(0, path.find('/'));
    path.remove_prefix(segment.size());
    return segment;
}

// Accepts the text only if all of it is a number that fits the type: "12x", "+5", " 5" and the
// empty text all give nothing.
template <typename Number>
std::optional<Number> Parse(std::string_view text, int base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// An invalid escape is copied as it stands, one character at a time, so that a valid one right
// after it is still found: "%%41" becomes "%A". A plus sign is left alone.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const bool isEscape = text.front() == '%' && text.size() >= 3;
        const auto byte = isEscape ? Parse<unsigned char>(text.substr(1, 2), 16) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text.front();
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

}  // namespace

std::optional<Call> Call::Match(const HttpRequest& request, std::string_view pattern) {
    Call call(request);
    std::string_view path = request.path;
    while (pattern.starts_with('/') && path.starts_with('/')) {
        const std::string_view wanted = TakeSegment(pattern);
        const std::string_view given = TakeSegment(path);
        if (wanted.starts_with('{')) {
            // Decoded after the split, so "a%2Fb" remains one segment and gives "a/b". The
            // assignment lets a path segment win over a field of the same name.
            call.values[std::string(wanted.substr(1, wanted.size() - 2))] = PercentDecoded(given);
        } else if (wanted != given) {
            return std::nullopt;
        }
    }
    // Either side having something left means a different number of segments; a trailing slash in
    // the path alone is enough to fail.
    if (!pattern.empty() || !path.empty()) return std::nullopt;
    return call;
}

// The reference points into this Call and must not outlive it.
const std::string& Call::Text(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw HttpError(kBadRequest, fmt::format("{} is missing", name));
    return found->second;
}

std::string Call::TextOr(const std::string& name, const std::string& fallback) const {
    return values.contains(name) ? Text(name) : fallback;
}

int Call::Integer(const std::string& name) const {
    const std::optional<int> number = Parse<int>(Text(name), 10);
    if (!number) throw HttpError(kBadRequest, fmt::format("{} is not an integer", name));
    return *number;
}

nlohmann::json Call::JsonBody() const {
    std::optional<nlohmann::json> body = JsonObjectOf(request);
    if (!body) throw HttpError(kBadRequest, "the body is not a JSON object");
    return std::move(*body);
}

int Call::Caller() const {
    const std::optional<LocalAccount> account = LocalAccountByToken(TokenOf(request));
    if (!account) throw HttpError(kUnauthorized, "the token is missing or unknown");
    return account->number;
}

// The decimal form must be exact: "7" names account 7, "07" does not.
int Call::CallerAs(std::string_view id) const {
    const int caller = Caller();
    if (id != std::to_string(caller) && id != AccountGuid(caller)) {
        throw HttpError(kUnauthorized, "the token belongs to another account");
    }
    return caller;
}

// A header that is present wins over the field and is returned whole, prefix included. The view
// points into the request.
std::string_view TokenOf(const HttpRequest& request) {
    const auto field = request.fields.find("access_token");
    if (request.authorization.empty() && field != request.fields.end()) return field->second;
    return request.authorization;
}

std::optional<nlohmann::json> JsonObjectOf(const HttpRequest& request) {
    // Copying and printing JSON recurse, so the nesting must be bounded; counting openers is enough.
    constexpr std::ptrdiff_t kMaxOpeners = 64;
    // Brackets inside strings count too, so a flat body with 65 of them is turned down as well.
    if (std::ranges::count(request.body, '{') + std::ranges::count(request.body, '[') > kMaxOpeners)
        return std::nullopt;

    // Without exceptions a syntax error gives a discarded value, which is not an object and so
    // fails the next check.
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!body.is_object()) return std::nullopt;
    return std::make_optional(std::move(body));
}

nlohmann::json Success(nlohmann::json data) {
    return {{"status", true}, {"message", "Success"}, {"data", std::move(data)}};
}

nlohmann::json Refusal(std::string_view message) {
    return {{"status", false}, {"message", message}};
}

}  // namespace services::backend
