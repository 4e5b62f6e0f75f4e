/*
 * Gathers a request through chained setters, sends it with engine::Http and reports the reply
 * through one callback at most. Connect builds the request from the members as they stand, so an
 * address, header or body set later does not reach it. The reply comes back to Finish, which has
 * BuildResponse sort it into text, picture or error, picks the callback by whether there is an
 * error text, and may then destroy the object.
 */
#include "framework/web/web.h"

#include "engine/core/lower_case.h"
#include "engine/core/object.h"

namespace {

using engine::LowerCase;

constexpr std::string_view kWithheld = "(withheld: may hold a secret)";

void RemoveHeader(engine::HttpFields& headers, std::string_view name) {
    // HTTP header names ignore case, so "content-type" goes too when "Content-Type" is named.
    // Duplicates all go at once.
    std::erase_if(headers, [name](const auto& header) { return LowerCase(header.first) == LowerCase(name); });
}

/// The log masks the secrets it knows, but a reply may bring a new one.
bool MayHoldSecret(std::string_view text) {
    const std::string lower = LowerCase(text);
    constexpr std::string_view kSigns[] = {"token", "password", "secret", "authorization", "bearer ", "jwt"};
    return std::ranges::any_of(kSigns,
                               [&lower](std::string_view sign) { return lower.find(sign) != lower.npos; });
}

std::string LoggableUrl(const std::string& url) {
    const size_t query = url.find('?');
    // A suspicious query is replaced as a whole: "a/b?jwt=1" is logged as "a/b?" and kWithheld,
    // while "a/b?page=2" stays as it is.
    if (query == url.npos || !MayHoldSecret(url.substr(query))) return url;
    return fmt::format("{}?{}", url.substr(0, query), kWithheld);
}

}  // namespace

Web& Web::Create() {
    const engine::Ref<engine::Object> object = engine::Object::Create("");
    object->SetName(fmt::format("Web_{}", object->InstanceId()));
    Web& web = *object->Add<Web>();
    // With itself as owner, the check in Finish holds for as long as this component lives.
    web._owner = web.GetHandle();
    return web;
}

Web& Web::Create(const engine::Tracked& owner) {
    Web& web = Create();
    web._owner = owner.GetHandle();
    return web;
}

Web& Web::SetUrl(std::string url, RequestType requestType, ResponseType responseType) {
    _url = std::move(url);
    _requestType = requestType;
    _responseType = responseType;
    // The fields start afresh with a new address, while headers and raw data carry over. AddField
    // therefore has to come after this call.
    _webForm.clear();
    if (debug) engine::Log::Info("URL :{}", LoggableUrl(_url));
    return *this;
}

Web& Web::AddHeader(std::string field, std::string value) {
    // The token is what follows a scheme such as "Bearer ", or else the whole value.
    if (MayHoldSecret(field)) engine::Log::HideSecret(value.substr(value.rfind(' ') + 1));
    RemoveHeader(header, field);
    header.emplace_back(std::move(field), std::move(value));
    return *this;
}

Web& Web::AddField(std::string field, std::string value) {
    if (_requestType == RequestType::POST) {
        _webForm.emplace_back(std::move(field), std::move(value));
    } else {
        engine::Log::Info("Error :Change request type to Post");
    }
    return *this;
}

Web& Web::AddRawData(std::string text) {
    postData = std::move(text);
    return *this;
}

Web& Web::SetOnSuccessDelegate(Success onSuccess) {
    OnSuccess = std::move(onSuccess);
    return *this;
}

Web& Web::SetOnFailureDelegate(Fail onFail) {
    OnFail = std::move(onFail);
    return *this;
}

Web& Web::SetDebug(bool flag) {
    debug = flag;
    return *this;
}

Web& Web::SetDebugData(std::string responseText, engine::Sprite responseImage) {
    _debugData = Response{.textData = std::move(responseText), .image = std::move(responseImage)};
    return SetDebug(true);
}

void Web::Connect(bool autoDestroy) {
    // This sets a flag that Finish reads later. Passing false does not take back an earlier
    // Close().
    if (autoDestroy) Close();
    engine::Http::Send(*this, BuildRequest(), [this](const engine::HttpReply& reply) { Finish(reply); });
}

engine::HttpRequest Web::BuildRequest() const {
    engine::HttpRequest request{.url = _url, .headers = header};
    if (_requestType == RequestType::GET) {
        // Pictures lie on other people's servers, which must not see a token.
        if (_responseType == ResponseType::IMAGE) request.headers.clear();
        return request;
    }
    request.method = engine::HttpRequest::Method::Post;
    // The body decides its type: a form that called itself JSON could not be read.
    RemoveHeader(request.headers, "Content-Type");
    if (postData.empty()) {
        request.form = _webForm;
    } else if (header.empty()) {
        request.body = engine::Http::Escape(postData);
    } else {
        // The test above looks at the member, not at the copy that has just lost its Content-Type,
        // so a request whose sole header was Content-Type still goes out as JSON.
        request.body = postData;
        request.headers.emplace_back("Content-Type", "application/json");
    }
    return request;
}

Web::Response Web::BuildResponse(const engine::HttpReply& reply) const {
    // Headers are kept for a failed reply too. Where a name came twice in the same spelling, the
    // map keeps the first.
    Response response{.errorData = reply.error, .header = {reply.headers.begin(), reply.headers.end()}};
    if (!reply.Succeeded()) return response;
    if (_responseType == ResponseType::TEXT) response.textData = reply.body;
    if (_responseType == ResponseType::IMAGE) {
        response.image = engine::Sprite::Decode(reply.body);
        // Finish goes by the error text, so this sends a reply that arrived well down the failure
        // path.
        if (!response.image) response.errorData = "The reply is not a picture";
    }
    return response;
}

void Web::Finish(const engine::HttpReply& reply) {
    const Response response = BuildResponse(reply);
    const bool failed = !response.errorData.empty();
    // Audio that arrives well is reported to nobody, but its failure is. The callback is a copy,
    // so it may replace the delegates of this object while it runs.
    const Success callback = failed ? OnFail : (_responseType == ResponseType::AUDIO ? nullptr : OnSuccess);
    if (callback && _owner.Resolve()) engine::Log::Guard([&] { callback(*this, response); });

    if (debug) {
        const std::string_view text = _responseType == ResponseType::TEXT ? std::string_view(reply.body) : "";
        engine::Log::Info("Web data :{}", MayHoldSecret(text) ? kWithheld : text);
        engine::Log::Info("Web Error :{}", response.errorData);
    }
    // The flag is read after the callback, which may therefore still call Close() following
    // Connect(false).
    if (_close) GetObject().Destroy();
}
