/*
 * Reads, replaces and deletes whole files, reporting failure through the result and not by a
 * status kept between calls. Replace writes a draft next to the target and renames it into place.
 */
#include "engine/device/files.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine::Files {
namespace {

constexpr mode_t kOrdinaryMode = 0644;

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        // One write may take only part of the content, or be interrupted by a signal before it
        // takes any; both go round again with what is left.
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    // A folder can sometimes be opened as a stream, and its end position would not be a usable
    // size.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // The stream was opened at its end, so its position is the file's size.
    std::string content(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool Replace(const std::filesystem::path& path, std::string_view content, Access access) {
    // The draft has a name of its own, so that two writers never mix, and is owner-only from the start.
    std::string draft = path.string() + ".draft-XXXXXX";
    const int file = mkstemp(draft.data());
    // The order matters: the mode is set and the data flushed before the rename, so the final name
    // never shows a file with the wrong access or with content not yet on the disk. The first
    // failure skips the rest and leaves the old file untouched.
    const bool replaced = file >= 0 && WriteAll(file, content) &&
                          (access == Access::OwnerOnly || fchmod(file, kOrdinaryMode) == 0) &&
                          fdatasync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    // Logged before the cleanup, because close and unlink could overwrite errno.
    if (!replaced) Log::Error("Cannot write '{}': {}", path.string(), std::generic_category().message(errno));
    if (file >= 0) {
        close(file);
        if (!replaced) unlink(draft.c_str());
    }
    return replaced;
}

bool Delete(const std::filesystem::path& path) {
    return unlink(path.c_str()) == 0;
}

}  // namespace engine::Files
