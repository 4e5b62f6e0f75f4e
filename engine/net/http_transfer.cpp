/*
 * Wraps one HTTP request in a libcurl easy handle. The constructor turns the request into options,
 * OnBody gathers the body while the transfer runs, and TakeReply makes an HttpReply from the
 * result. Curl() must be known to be non-null before a transfer is constructed, since it is used
 * here without a test.
 */
#include "engine/net/internal/http_transfer.h"

#include <cstdlib>

#include "engine/net/internal/curl_library.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
// A ninth redirect ends the transfer with an error.
constexpr long kMostRedirects = 8;
constexpr int kFirstErrorStatus = 400;

/// A proxy cannot reach this device's own addresses.
std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    if (configured && std::string_view(configured) == "*") return configured;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", configured ? configured : "");
}

std::string Encoded(const HttpFields& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        // The pairs a = "1 2" and b = "" give "a=1%202&b=".
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
    }
    return text;
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request)
    : easy_(Curl()->easy_init()), maxReplyBytes_(request.maxReplyBytes) {
    // libcurl copies string options like this one, so temporaries will do. Numbers need the L
    // suffix, because the variadic call reads a long.
    Curl()->easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    Curl()->easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    Curl()->easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Curl()->easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    Curl()->easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    Curl()->easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Keeps libcurl from using signals, which do not go well with threads.
    Curl()->easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // When a reused connection dies, libcurl sends the request again; a payment must go out only once.
    Curl()->easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
    Curl()->easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    Curl()->easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OnBody);
    // The handle keeps this address, so the transfer must stay where it is while it runs.
    Curl()->easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (request.method == HttpRequest::Method::Post) SetBody(request);
    SetHeaders(request.headers);
}

HttpTransfer::~HttpTransfer() {
    Curl()->easy_cleanup(easy_);
    // Freed after the handle, which refers to the list without owning it.
    Curl()->slist_free_all(headers_);
}

void HttpTransfer::SetBody(const HttpRequest& request) {
    const std::string body = request.body.empty() ? Encoded(request.form) : request.body;
    // The size must be set before the copy is made; without it libcurl would stop at the first
    // zero byte. COPYPOSTFIELDS also makes the request a POST, even with an empty body.
    Curl()->easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    Curl()->easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

// Removing Expect stops libcurl from holding back a larger body until the server answers "100
// Continue".
void HttpTransfer::SetHeaders(const HttpFields& headers) {
    // To libcurl "Name:" means no such header, and "Name;" an empty one.
    headers_ = Curl()->slist_append(headers_, "Expect:");
    for (const auto& [name, value] : headers) {
        headers_ = Curl()->slist_append(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    Curl()->easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

// The unnamed parameter is the element size, which libcurl always gives as 1, so size counts
// bytes.
size_t HttpTransfer::OnBody(char* data, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Tested before appending, so the body never exceeds the limit. With a limit of 10 and 8 bytes
    // stored, 2 more fit and 3 abort the transfer.
    self.tooLarge_ = self.body_.size() + size > self.maxReplyBytes_;
    if (self.tooLarge_) return CURL_WRITEFUNC_ERROR;
    self.body_.append(data, size);
    return size;
}

HttpReply HttpTransfer::TakeReply(CURLcode result) {
    HttpReply reply;
    constexpr int kLastRequest = -1;
    // Headers of the last response only, not of the redirects before it. Passing the previous
    // header back moves the search on.
    for (curl_header* header = nullptr;
         (header = Curl()->easy_nextheader(easy_, CURLH_HEADER, kLastRequest, header));) {
        reply.headers.emplace_back(header->name, header->value);
    }
    // A failed transfer keeps status 0 and an empty body, even if part of one had arrived.
    if (result != CURLE_OK) {
        reply.error = tooLarge_ ? "The reply is too large" : Curl()->easy_strerror(result);
        return reply;
    }
    long status = 0;
    Curl()->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    // Moves the body out, so a second call would find it gone.
    reply.body = std::move(body_);
    // The server's body and headers stay in the reply beside the error.
    if (reply.status >= kFirstErrorStatus) reply.error = fmt::format("HTTP status {}", reply.status);
    return reply;
}

std::string Http::Escape(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // A plain char may be negative, and the shift below would then give an index outside the
        // digits.
        const auto byte = static_cast<unsigned char>(character);
        const bool isLetterOrDigit =
            (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        if (isLetterOrDigit || std::string_view("-._~").find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            escaped += '%';
            // "/" is 0x2F: the upper half gives '2' and the lower 'F', so "%2F". Characters of
            // several UTF-8 bytes become one such group per byte.
            escaped += kHexDigits[byte >> 4];
            escaped += kHexDigits[byte & 0xF];
        }
    }
    return escaped;
}

}  // namespace engine
