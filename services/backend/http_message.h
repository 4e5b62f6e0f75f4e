#pragma once

#include <map>
#include <string>

namespace services::backend {

/// A request, free of the HTTP library's types.
struct HttpRequest {
    std::string method;
    std::string path;  ///< As sent: percent-encoded, without the query.
    std::string authorization;
    std::string contentType;
    std::string baseUrl;                        ///< The server's address as this client reached it.
    std::map<std::string, std::string> fields;  ///< Of the query and of a form.
    std::string body;
};

/// The answer to a request.
struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

}  // namespace services::backend
