/*
 * Checks the HTTP client against a real server on the loopback address. Requests go out through
 * Http::Send or Http::Fetch, and their replies arrive while the engine's loop runs frames, so a
 * test has to step the game to hear anything. Ask does this for one request, while RunUnsettled
 * runs a single frame without waiting for the network. Latency and timeouts are measured by the
 * engine's clock, which the tests move by hand.
 */
#include "engine/net/http.h"

#include <future>

#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "tests/support/bare_engine.h"
#include "tests/support/loopback_http_server.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

constexpr auto kPost = HttpRequest::Method::Post;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        const auto echo = [this](const Request& request, Response& response) {
            ++served;
            // The request's header returns under another name, so a test can see what the server
            // received.
            response.set_header("X-Token", request.get_header_value("Authorization"));
            response.set_content(request.method + " " + request.body, "text/plain");
        };
        server.Get("/echo", echo).Post("/echo", echo).Get("/cut", server.CutShort);
        server.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        // The handler blocks until `release` is set, which keeps a request open for as long as a
        // test needs.
        server.Get("/held",
                   [held = release.get_future().share()](const Request&, Response&) { held.wait(); });
        server.Start();
    }
    // This runs before the members are destroyed, so a blocked handler can return before the
    // server has to shut down.
    ~HttpTest() override { release.set_value(); }

    void Send(HttpRequest request) {
        Http::Send(*http, std::move(request), [this](const HttpReply& reply) { replies.push_back(reply); });
    }

    HttpReply Ask(HttpRequest request) {
        replies.clear();
        Send(std::move(request));
        EXPECT_TRUE(replies.empty()) << "answered before Send returned";
        while (replies.empty()) game.Step();
        // Two more frames give a mistaken second reply the chance to show up.
        game.Step(2);
        EXPECT_EQ(replies.size(), 1u);
        return replies.front();
    }

    /// Frames that do not wait for the network, as in a window.
    void RunUnsettled(double seconds) {
        game.clock.Advance(seconds);
        game.loop.RunFrame(/*draw=*/false);
    }

    // Handlers count on the server's threads while the test reads the value.
    std::atomic<int> served = 0;
    std::promise<void> release;
    support::LoopbackHttpServer server;
    support::BareEngine game;
    std::optional<HttpSystem> http{std::in_place};
    std::vector<HttpReply> replies;
};

TEST_F(HttpTest, SendsHeadersFormsAndRawBodies) {
    const HttpReply get =
        Ask({.url = server.Url("/redirect?to=/echo"), .headers = {{"Authorization", "abc"}}});
    // The request passes through a redirect, so the echoed header also shows that headers are sent
    // on to the new address.
    EXPECT_TRUE(get.Succeeded());
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.body, "GET ");
    EXPECT_THAT(get.headers, Contains(Pair("X-Token", "abc")));

    const HttpFields form = {{"name", "Café & co"}, {"empty", ""}};
    EXPECT_EQ(Ask({.url = server.Url("/echo"), .method = kPost, .form = form}).body,
              "POST name=Caf%C3%A9%20%26%20co&empty=");
    // The explicit length keeps the zero byte inside the body. When a raw body and a form are both
    // given, the body is sent.
    const std::string binary("a\0b", 3);
    EXPECT_EQ(Ask({.url = server.Url("/echo"), .method = kPost, .body = binary, .form = form}).body,
              "POST " + binary);
    EXPECT_EQ(Ask({.url = server.Url("/echo"), .method = kPost}).body, "POST ");
}

TEST_F(HttpTest, EveryFailureIsOneReplyWithAnError) {
    // The file exists, so the refusal must come from its protocol and not from a missing file.
    const std::string file = "file://" + game.folder.Write("secret", "secret").string();
    const std::vector<std::pair<HttpRequest, std::string>> cases = {
        {{.url = server.Url("/unknown")}, "404"},
        {{.url = server.Url("/cut")}, "partial"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = ""}, "URL"},
        {{.url = file}, "protocol"},
        {{.url = server.Url("/redirect?to=" + Http::Escape(file))}, "protocol"},
        {{.url = server.Url("/redirect?to=ftp://127.0.0.1:1/")}, "protocol"},
        {{.url = server.Url("/echo"), .headers = {{"Authorization", "a\r\nX-Admin: 1"}}}, "line break"},
        {{.url = server.Url("/echo"), .maxReplyBytes = 2}, "too large"},
    };
    for (const auto& [request, error] : cases) {
        const HttpReply reply = Ask(request);
        EXPECT_THAT(reply.error, HasSubstr(error)) << request.url;
        // What had already arrived is dropped as well, so a failed reply has no partial body.
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(HttpTest, TimesOutByTheEnginesClockAndHoldsUpNoFrame) {
    Send({.url = server.Url("/held"), .timeoutSeconds = 100});
    RunUnsettled(99);
    EXPECT_TRUE(replies.empty());
    // The clock now stands at 99 + 2 = 101 seconds, past the timeout of 100.
    RunUnsettled(2);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_THAT(replies[0].error, HasSubstr("timeout"));
}

TEST_F(HttpTest, FollowsTheDevicesConnection) {
    Send({.url = server.Url("/held")});
    // Losing the connection ends the request in flight, and the next one fails without reaching
    // the server.
    Device::SetReachable(false);
    RunUnsettled(0);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].Succeeded());
    EXPECT_FALSE(Ask({.url = server.Url("/echo")}).Succeeded());
    EXPECT_EQ(served, 0);

    Device::SetReachable(true);
    Device::SetAddedLatency(2);
    const double start = Time::Real();
    EXPECT_TRUE(Ask({.url = server.Url("/echo")}).Succeeded());
    EXPECT_GE(Time::Real() - start, 2);
}

// The address is taken by value because the routine outlives the call; `body` is a reference and
// has to outlive the routine.
Routine FetchInto(std::string url, std::string& body) {
    const HttpRequest request{.url = url};
    HttpReply reply;
    co_await Http::Fetch(request, reply);
    body = reply.body;
}

TEST_F(HttpTest, AnOwnerThatIsGoneHearsNothingButItsRequestGoesOut) {
    const Ref<Object> owner = Object::Create("Owner");
    std::string stopped;
    std::string finished;
    Device::SetAddedLatency(0.1);
    Http::Send(*owner, {.url = server.Url("/echo")}, [](const HttpReply&) { ADD_FAILURE(); });
    engine::Run(*owner, FetchInto(server.Url("/echo"), stopped));
    // This routine belongs to the HTTP system, so it goes on after the owner is destroyed.
    engine::Run(*http, FetchInto(server.Url("/echo"), finished));
    owner->Destroy();
    while (finished.empty() || served < 3) game.Step();
    // A further second lets a late callback to the destroyed owner show itself.
    game.StepSeconds(1);
    EXPECT_EQ(finished, "GET ");
    EXPECT_EQ(stopped, "");
}

TEST_F(HttpTest, APostJustBeforeTheEndStillArrives) {
    Send({.url = server.Url("/echo"), .method = kPost});
    // Destroying the system must wait for the POST to be delivered, because the count is checked
    // right after.
    http.reset();
    EXPECT_EQ(served, 1);
}

}  // namespace
}  // namespace engine
