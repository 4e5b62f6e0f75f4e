#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/net/http.h"
#include "engine/render/sprite.h"

/// One HTTP request, on an object of its own. It reports once, and ends unheard if its scene does:
///
///     Web::Create(*this)
///         .SetUrl(url, Web::RequestType::POST, Web::ResponseType::TEXT)
///         .AddHeader("Authorization", token)
///         .AddRawData(json)
///         .SetOnSuccessDelegate([this](Web&, const Web::Response& response) { Show(response.GetText()); })
///         .Connect();
class Web : public engine::Component {
public:
    enum class RequestType { GET, POST };
    enum class ResponseType { TEXT, IMAGE, AUDIO };

    /// A text, an image or an error, always with the headers that came.
    struct Response {
        std::string textData;
        std::string errorData;
        engine::Sprite image;
        std::map<std::string, std::string> header;

        const std::string& GetText() const { return textData; }
        const std::string& GetError() const { return errorData; }
        const engine::Sprite& GetImage() const { return image; }
        const std::map<std::string, std::string>& GetHeader() const { return header; }
    };
    using Success = std::function<void(Web&, const Response&)>;
    using Fail = Success;

    /// The callbacks are dropped if `owner` is destroyed first; the request still goes out.
    static Web& Create(const engine::Tracked& owner);
    /// For callbacks that capture nothing that could end before the reply.
    static Web& Create();

    Web& SetUrl(std::string url, RequestType requestType, ResponseType responseType);
    /// Replaces a header of the same name. A line break fails the request. An image is fetched without any.
    Web& AddHeader(std::string field, std::string value);
    /// For a POST, after SetUrl.
    Web& AddField(std::string field, std::string value);
    /// Sent in place of the fields: as JSON if the request has a header, and else URL-encoded.
    Web& AddRawData(std::string text);
    /// Called for every whole reply without an error status, whatever its body says.
    Web& SetOnSuccessDelegate(Success onSuccess);
    Web& SetOnFailureDelegate(Fail onFail);
    /// Logs the address and outcome of every request from now on, whoever makes it.
    Web& SetDebug(bool flag);
    /// Switches that logging on and keeps a canned response, which the request itself does not use.
    Web& SetDebugData(std::string responseText, engine::Sprite responseImage);

    /// Returns at once. There is no time-out and no retry.
    void Connect(bool autoDestroy = true);
    /// Has the object destroyed when the request ends. Too late once the callback has returned.
    void Close() { _close = true; }

private:
    engine::HttpRequest BuildRequest() const;
    Response BuildResponse(const engine::HttpReply& reply) const;
    void Finish(const engine::HttpReply& reply);

    static inline bool debug = false;

    engine::Handle _owner;
    Success OnSuccess;
    Fail OnFail;
    std::string _url;
    RequestType _requestType = RequestType::GET;
    ResponseType _responseType = ResponseType::TEXT;
    engine::HttpFields _webForm;
    std::string postData;
    engine::HttpFields header;
    bool _close = false;
    std::optional<Response> _debugData;
};
