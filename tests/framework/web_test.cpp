/*
 * Sends real HTTP requests to a server on the same machine and checks what arrives there, what
 * comes back and which callback hears of it. To builds a request for a route, the test adds
 * headers and data, and Ask connects it and steps the engine until the request object is gone. The
 * echo route sends back the token, the content type and the body, separated by bars, so one string
 * shows everything that was sent. Debug mode carries over from one request to the next, so the
 * test that turns it on also turns it off.
 */
#include "framework/web/web.h"

#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "framework/io/base64.h"
#include "tests/support/bare_engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_http_server.h"

namespace {

using enum Web::RequestType;
using enum Web::ResponseType;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;

// Has to remain valid base64, because the picture route dereferences the decoded result without
// checking it.
constexpr const char* kOnePixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

class WebTest : public testing::Test {
protected:
    WebTest() {
        const auto echo = [](const Request& request, Response& response) {
            response.body = fmt::format("{}|{}|{}", request.get_header_value("Authorization"),
                                        request.get_header_value("Content-Type"), request.body);
        };
        // The routes are set up before the server starts.
        server.Get("/echo", echo).Post("/echo", echo).Get("/cut", server.CutShort);
        server.Get("/login", [](const Request&, Response& response) {
            response.body = R"({"accessToken":"new-key"})";
        });
        server.Get("/picture", [](const Request& request, Response& response) {
            // The brackets make a missing token visible: the header then reads "[]".
            response.set_header("X-Seen", "[" + request.get_header_value("Authorization") + "]");
            response.set_content(*framework::FromBase64(kOnePixelPng), "image/png");
        });
        server.Start();
    }

    Web& To(const std::string& path, Web::RequestType type, Web::ResponseType wanted = TEXT) {
        return Web::Create().SetUrl(server.Url(path), type, wanted);
    }

    /// Runs the request, which must report exactly once, to the callback that fits, and then be gone.
    Web::Response Ask(Web& request) {
        std::vector<Web::Response> responses;
        // Makes the callback for either outcome. Success must come with an empty error and failure
        // with a filled one, and both add to the same list, so a double report shows up in the
        // count.
        const auto expecting = [&responses](bool error) {
            return [&responses, error](Web&, const Web::Response& response) {
                EXPECT_EQ(!response.GetError().empty(), error);
                responses.push_back(response);
            };
        };
        // Turns false once the request has removed itself, which ends the loop below. The
        // callbacks point to locals of this method, so it must not return while the request still
        // exists.
        const engine::Ref<Web> web = request;
        request.SetOnSuccessDelegate(expecting(false)).SetOnFailureDelegate(expecting(true)).Connect();
        while (web) game.Step();
        EXPECT_EQ(responses.size(), 1u);
        // If nothing was reported, at() throws instead of reading past the end of the list.
        return responses.at(0);
    }

    // Members are destroyed in reverse order, so the HTTP system goes first and the server last.
    support::LoopbackHttpServer server;
    support::BareEngine game;
    engine::HttpSystem http;
};

TEST_F(WebTest, BuildsEachKindOfRequest) {
    const std::string form = "application/x-www-form-urlencoded";
    // A GET carries no body, so the raw data is dropped.
    EXPECT_EQ(Ask(To("/echo", GET).AddHeader("Authorization", "t").AddRawData("ignored")).GetText(), "t||");
    EXPECT_EQ(Ask(To("/echo", POST).AddHeader("Authorization", "t")).GetText(), "t|" + form + "|");
    // Fields are always sent as a form, even when the caller asked for JSON. Values are
    // percent-encoded, so the & in "5 & 6" doesn't begin a new field.
    EXPECT_EQ(Ask(To("/echo", POST)
                      .AddHeader("Authorization", "t")
                      .AddHeader("Content-Type", "application/json")
                      .AddField("fee", "5 & 6"))
                  .GetText(),
              "t|" + form + "|fee=5%20%26%206");
    // Raw data alone is encoded like a form: é becomes its two UTF-8 bytes, C3 A9. With a token
    // and a field as well, as in the next case, it goes out untouched as JSON and the field is
    // left out.
    EXPECT_EQ(Ask(To("/echo", POST).AddRawData("{é}")).GetText(), "|" + form + "|%7B%C3%A9%7D");
    EXPECT_EQ(
        Ask(To("/echo", POST).AddHeader("Authorization", "t").AddField("a", "b").AddRawData("{é}")).GetText(),
        "t|application/json|{é}");
}

TEST_F(WebTest, FetchesAPictureWithoutShowingItsServerTheToken) {
    const Web::Response response = Ask(To("/picture", GET, IMAGE).AddHeader("Authorization", "t"));
    EXPECT_EQ(response.GetImage().Size(), engine::Vec2(1, 1));
    // The token was set on the request, yet the picture's server received none.
    EXPECT_EQ(response.GetHeader().at("X-Seen"), "[]");
}

TEST_F(WebTest, EveryFailureReachesTheFailureCallbackOnce) {
    EXPECT_THAT(Ask(To("/unknown", GET)).GetError(), HasSubstr("404"));
    // The remaining failures differ in kind: a reply that breaks off, a body that isn't a picture,
    // and a header value with a line break, which would otherwise start a header of its own.
    EXPECT_NE(Ask(To("/cut", GET)).GetError(), "");
    EXPECT_NE(Ask(To("/echo", GET, IMAGE)).GetError(), "");
    EXPECT_NE(Ask(To("/echo", POST).AddHeader("Authorization", "t\nX-Admin: 1")).GetError(), "");
    // Has to come last, as the cases above need a running server.
    server.Stop();
    EXPECT_NE(Ask(To("/echo", GET)).GetError(), "");
}

TEST_F(WebTest, AnOwnerThatIsGoneIsNotCalled) {
    auto owner = std::make_unique<engine::Tracked>();
    const engine::Ref<Web> web = Web::Create(*owner).SetUrl(server.Url("/echo"), GET, TEXT);
    web->SetOnSuccessDelegate([](Web&, const Web::Response&) { ADD_FAILURE(); }).Connect();
    // The owner goes before the first step, so the reply can only arrive after it. The request
    // must still finish and remove itself, or the loop wouldn't end.
    owner.reset();
    while (web) game.Step();
}

TEST_F(WebTest, TheDebugLogNeverShowsAToken) {
    support::LogCapture log;
    // Set on one request but in force for those created later, which is why it is switched off
    // again at the end.
    Web::Create().SetDebug(true);
    // A field on a GET is refused with a logged error. The echoed token appears in the log as ***.
    Ask(To("/echo", GET).AddHeader("Authorization", "known-key").AddField("dropped", ""));
    EXPECT_THAT(log.Take(), ElementsAre("URL :" + server.Url("/echo"), "Error :Change request type to Post",
                                        "Web data :***||", "Web Error :"));
    Ask(To("/login?token=old-key", GET));
    // The old token is in the address and the new one in the reply; both end in "-key", so one
    // pattern covers them. The count of 3 makes sure that there were lines to check.
    EXPECT_THAT(log.Take(), testing::AllOf(testing::SizeIs(3), testing::Each(Not(HasSubstr("-key")))));
    Web::Create().SetDebug(false);
}

}  // namespace
