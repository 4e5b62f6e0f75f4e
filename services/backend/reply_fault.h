#pragma once

#include <limits>
#include <string>

namespace services {

/// Trouble that a test arranges for the next requests whose path contains `path`.
struct ReplyFault {
    enum class Kind {
        Hold,        ///< Carry the request out, but delay its reply until `Backend::ReleaseHeldReplies`.
        Answer,      ///< Do nothing, and answer with `status` and `body`.
        CutRequest,  ///< Do nothing, and close the connection.
        CutReply,    ///< Carry the request out, and close the connection halfway through the reply.
    };
    static constexpr int kAlways = std::numeric_limits<int>::max();

    std::string path;
    Kind kind = Kind::Answer;
    int status = 500;
    std::string body = R"({"status":false})";
    int times = 1;
};

}  // namespace services
