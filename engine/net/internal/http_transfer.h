#pragma once

#include <curl/curl.h>

#include "engine/net/http.h"

namespace engine {

/// One request as libcurl sees it, and the reply as it comes in.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Easy() const { return easy_; }
    /// Call once, when libcurl reports the end.
    HttpReply TakeReply(CURLcode result);

private:
    static size_t OnBody(char* data, size_t, size_t size, void* transfer);
    void SetBody(const HttpRequest& request);
    void SetHeaders(const HttpFields& headers);

    CURL* easy_;
    curl_slist* headers_ = nullptr;
    size_t maxReplyBytes_;
    bool tooLarge_ = false;
    std::string body_;
};

}  // namespace engine
