#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// The lines of a file, a pipe or standard input, as they come.
class LineReader {
public:
    /// "-" is standard input. Throws StartError.
    explicit LineReader(const std::filesystem::path& file);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    /// Empty at the end and, unless told to wait, while no whole line has come.
    std::optional<std::string> Next(bool wait);
    bool IsAtEnd() const { return closed_ && unread_.empty(); }

private:
    int descriptor_;
    std::string unread_;
    bool closed_ = false;
};

}  // namespace host
