#pragma once

#include <optional>

#include "wire/message.h"

namespace wire {

/// The most that may follow a frame's length.
inline constexpr size_t kMaxFrameBytes = 256 * 1024;
/// How deep arrays and tables may nest.
inline constexpr int kMaxDepth = 16;

/// The frame of a message. Throws Error when it would be too large or too deep for a decoder.
Bytes EncodeFrame(const Message& message);

/// Finds the messages in a stream of bytes, however it was cut up.
class FrameDecoder {
public:
    void Feed(ByteSpan bytes);
    /// The next whole message, if there is one. After an Error the stream is of no further use.
    std::optional<Message> Next();

private:
    Bytes buffer_;
    size_t consumed_ = 0;
};

}  // namespace wire
