#include "engine/device/resources.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <physfs.h>

#include "engine/core/log.h"
#include "engine/device/internal/lifecycle.h"

namespace engine {
namespace {

/// A small zip can claim to hold a file of any size.
constexpr PHYSFS_sint64 kLargestResourceBytes = 64 << 20;
/// No real bundle comes near these. PhysFS keeps every folder of a path under its whole name, so what a
/// path costs it grows with its depth times its length: beyond these, a small zip could cost minutes.
constexpr int kDeepestBundlePath = 64;
constexpr size_t kLongestBundlePathBytes = 1024;

/// The records of a zip's table of contents, and the sizes of their fixed parts.
constexpr std::string_view kEntrySignature = "PK\1\2";
constexpr std::string_view kEndSignature = "PK\5\6";
constexpr std::string_view kLargeEndLocatorSignature = "PK\6\7";
constexpr std::string_view kLargeEndSignature = "PK\6\6";
constexpr size_t kEntryBytes = 46;
constexpr size_t kEndBytes = 22;
constexpr size_t kLargeEndLocatorBytes = 20;
constexpr size_t kLargeEndBytes = 56;
constexpr size_t kLongestComment = 0xFFFF;

std::atomic<int> revision = 0;

const char* LastError() {
    const char* error = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    return error ? error : "unknown error";
}

/// PhysFS would also take folders and a dozen other formats.
bool LooksLikeZip(const std::filesystem::path& file) {
    char magic[2] = {};
    std::ifstream(file, std::ios::binary).read(magic, sizeof magic);
    return magic[0] == 'P' && magic[1] == 'K';
}

std::uint64_t LittleEndian(std::string_view bytes, size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// `count` bytes from `at`, or nothing if the file is shorter.
std::optional<std::string> ReadPart(std::ifstream& stream, std::uint64_t at, std::uint64_t count) {
    std::string bytes(count, '\0');
    if (!stream.seekg(static_cast<std::streamoff>(at)) || !stream.read(bytes.data(), bytes.size()))
        return std::nullopt;
    return bytes;
}

/// The zip's table of contents and the number of its entries, found as PhysFS finds them: from the last
/// end record, and for a large zip from the record that that one points to. What PhysFS could read
/// otherwise, if its data lay elsewhere than the records say, is taken as damage.
std::optional<std::pair<std::string, std::uint64_t>> ReadTableOfContents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::uint64_t>(std::max<std::streamoff>(stream.tellg(), 0));
    const std::uint64_t tailBytes = std::min<std::uint64_t>(size, kEndBytes + kLongestComment);
    const std::optional<std::string> tail = ReadPart(stream, size - tailBytes, tailBytes);
    if (!tail || tail->size() < kEndBytes) return std::nullopt;
    const size_t endInTail = tail->rfind(kEndSignature, tail->size() - kEndBytes);
    if (endInTail == std::string::npos) return std::nullopt;
    std::uint64_t end = size - tailBytes + endInTail;
    std::uint64_t count = LittleEndian(*tail, endInTail + 10, 2);
    std::uint64_t tableBytes = LittleEndian(*tail, endInTail + 12, 4);
    std::uint64_t tableAt = LittleEndian(*tail, endInTail + 16, 4);

    if (end >= kLargeEndLocatorBytes) {
        const auto locator = ReadPart(stream, end - kLargeEndLocatorBytes, kLargeEndLocatorBytes);
        if (locator && locator->starts_with(kLargeEndLocatorSignature)) {
            end = LittleEndian(*locator, 8, 8);
            const auto largeEnd = end < size ? ReadPart(stream, end, kLargeEndBytes) : std::nullopt;
            if (!largeEnd || !largeEnd->starts_with(kLargeEndSignature)) return std::nullopt;
            count = LittleEndian(*largeEnd, 32, 8);
            tableBytes = LittleEndian(*largeEnd, 40, 8);
            tableAt = LittleEndian(*largeEnd, 48, 8);
        }
    }
    if (tableBytes > end || tableAt != end - tableBytes || count > tableBytes / kEntryBytes)
        return std::nullopt;
    auto table = ReadPart(stream, tableAt, tableBytes);
    if (!table) return std::nullopt;
    return std::pair{std::move(*table), count};
}

/// Why a name that the zip lists cannot be laid over the tree; nothing when it can. A name that ends in
/// "/" is that of a folder.
std::optional<std::string> NameProblem(std::string_view name) {
    const size_t bytes = name.size();
    if (name.ends_with('/')) name.remove_suffix(1);
    int depth = 0;
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string_view("\\:\0", 3)) != part.npos)
            return "it names a path outside itself";
        if (++depth > kDeepestBundlePath)
            return fmt::format("it nests folders more than {} deep", kDeepestBundlePath);
        start = end + 1;
    }
    if (bytes > kLongestBundlePathBytes)
        return fmt::format("it names a path longer than {} bytes", kLongestBundlePathBytes);
    return std::nullopt;
}

/// Looks at every name once, before PhysFS builds anything from them.
std::optional<std::string> ContentsProblem(const std::filesystem::path& file) {
    const auto contents = ReadTableOfContents(file);
    if (!contents) return "its table of contents is damaged";
    const auto& [table, count] = *contents;
    size_t at = 0;
    for (std::uint64_t entry = 0; entry < count; ++entry) {
        if (table.size() - at < kEntryBytes || table.compare(at, 4, kEntrySignature) != 0)
            return "its table of contents is damaged";
        const size_t nameBytes = LittleEndian(table, at + 28, 2);
        const size_t recordBytes =
            kEntryBytes + nameBytes + LittleEndian(table, at + 30, 2) + LittleEndian(table, at + 32, 2);
        if (table.size() - at < recordBytes) return "its table of contents is damaged";
        if (auto problem = NameProblem(std::string_view(table).substr(at + kEntryBytes, nameBytes)))
            return problem;
        at += recordBytes;
    }
    return std::nullopt;
}

/// Nothing when the bundle is now mounted.
std::optional<std::string> TryToMount(const std::filesystem::path& file) {
    if (!LooksLikeZip(file)) return "it is not a zip file";
    if (auto problem = ContentsProblem(file)) return problem;
    if (!PHYSFS_mount(file.c_str(), nullptr, /*appendToPath=*/0)) return LastError();
    return std::nullopt;
}

}  // namespace

void device_lifecycle::OpenResources(const std::filesystem::path& resourceFolder) {
    ++revision;
    if (!PHYSFS_init(nullptr) || !PHYSFS_mount(resourceFolder.c_str(), nullptr, /*appendToPath=*/1)) {
        Log::Error("Cannot open the resources in '{}': {}", resourceFolder.string(), LastError());
    }
}

void device_lifecycle::CloseResources() {
    ++revision;
    PHYSFS_deinit();
}

bool Resources::Exists(std::string_view path) {
    PHYSFS_Stat status;
    return PHYSFS_isInit() && PHYSFS_stat(std::string(path).c_str(), &status) &&
           status.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::optional<std::string> Resources::Read(std::string_view path) {
    if (!Exists(path)) {
        Log::Error("There is no resource '{}'", path);
        return std::nullopt;
    }
    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(std::string(path).c_str()),
                                                                   PHYSFS_close);
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size >= 0 && size <= kLargestResourceBytes) {
        std::string content(static_cast<size_t>(size), '\0');
        if (PHYSFS_readBytes(file.get(), content.data(), content.size()) == size) return content;
    }
    Log::Error("The resource '{}' is damaged or too large", path);
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
    return Read(fmt::format("text/{}.txt", name));
}

bool Resources::MountBundle(const std::filesystem::path& file) {
    UnmountBundle(file);
    const std::optional<std::string> problem =
        PHYSFS_isInit() ? TryToMount(file) : std::optional<std::string>("there is no device");
    if (problem) {
        Log::Warning("The bundle '{}' was not loaded: {}", file.string(), *problem);
        return false;
    }
    ++revision;
    return true;
}

void Resources::UnmountBundle(const std::filesystem::path& file) {
    if (PHYSFS_isInit() && PHYSFS_unmount(file.c_str())) ++revision;
}

int Resources::Revision() {
    return revision;
}

}  // namespace engine
