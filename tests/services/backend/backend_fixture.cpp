/*
 * Sends each fixture call as one HTTP request on a fresh client and folds the result into a Reply,
 * whose status stays 0 when the transport fails.
 */
#include "tests/services/backend/backend_fixture.h"

#include <httplib.h>

namespace services {
namespace {

constexpr int kPatienceSeconds = 60;

httplib::Client ClientOf(const std::string& url, const std::string& token) {
    httplib::Client client(url);
    // Paths go out exactly as the tests wrote them, with their own escapes such as %2F.
    client.set_url_encode(false);
    client.set_read_timeout(kPatienceSeconds);
    // An empty token sends no authorization header at all.
    if (!token.empty()) client.set_default_headers({{"authorization", token}});
    return client;
}

}  // namespace

BackendTest::Reply BackendTest::Get(const std::string& path, const std::string& token) const {
    const httplib::Result result = ClientOf(url, token).Get(path);
    return result ? Reply{result->status, result->body} : Reply{};
}

BackendTest::Reply BackendTest::Post(const std::string& path, const std::string& body,
                                     const std::string& token, const std::string& type) const {
    const httplib::Result result = ClientOf(url, token).Post(path, body, type);
    return result ? Reply{result->status, result->body} : Reply{};
}

}  // namespace services
