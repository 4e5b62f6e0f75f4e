/*
 * Reads a script line by line from a file or, for "-", from standard input, keeping bytes in
 * unread_ until a line is complete.
 */
#include "host/line_reader.h"

#include <array>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include "host/errors.h"

namespace host {
namespace {

int Open(const std::filesystem::path& file) {
    // A duplicate lets the destructor close its descriptor without closing standard input itself.
    if (file == "-") return fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    std::error_code ignored;
    // open() would accept a directory for reading, and the failure would come only with read().
    return std::filesystem::is_directory(file, ignored) ? -1 : open(file.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

LineReader::LineReader(const std::filesystem::path& file) : descriptor_(Open(file)) {
    if (descriptor_ < 0)
        throw StartError(fmt::format("Give --script a file that can be read, not '{}'", file.string()));
}

LineReader::~LineReader() {
    close(descriptor_);
}

std::optional<std::string> LineReader::Next(bool wait) {
    while (!closed_ && unread_.find('\n') == std::string::npos) {
        pollfd input{.fd = descriptor_, .events = POLLIN};
        // Without waiting, no value may just mean that no whole line has arrived yet.
        if (poll(&input, 1, wait ? -1 : 0) <= 0) return std::nullopt;
        std::array<char, 4096> bytes;
        const ssize_t count = read(descriptor_, bytes.data(), bytes.size());
        closed_ = count <= 0;
        if (!closed_) unread_.append(bytes.data(), static_cast<size_t>(count));
    }
    if (unread_.empty()) return std::nullopt;
    // A last line without a line break is returned whole; erase() clips the extra 1.
    std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

}  // namespace host
