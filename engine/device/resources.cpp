#include "engine/device/resources.h"

#include <atomic>
#include <fstream>
#include <memory>

#include <physfs.h>

#include "engine/core/log.h"
#include "engine/device/internal/lifecycle.h"

namespace engine {
namespace {

/// A small zip can claim to hold a file of any size.
constexpr PHYSFS_sint64 kLargestResourceBytes = 64 << 20;
/// Where a bundle lies while its names are checked.
constexpr const char* kInspectionFolder = "bundle-under-inspection";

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

bool HasOnlyPlainNames(const std::string& folder) {
    const std::unique_ptr<char*, void (*)(void*)> names(PHYSFS_enumerateFiles(folder.c_str()),
                                                        PHYSFS_freeList);
    if (!names) return false;
    for (char** entry = names.get(); *entry; ++entry) {
        const std::string name = *entry;
        if (name.empty() || name == "." || name == ".." || name.find_first_of("\\:") != name.npos)
            return false;
        const std::string path = folder + "/" + name;
        PHYSFS_Stat status;
        if (!PHYSFS_stat(path.c_str(), &status)) return false;
        if (status.filetype == PHYSFS_FILETYPE_DIRECTORY && !HasOnlyPlainNames(path)) return false;
    }
    return true;
}

/// Null when the bundle is now mounted.
const char* TryToMount(const std::filesystem::path& file) {
    if (!LooksLikeZip(file)) return "it is not a zip file";
    if (!PHYSFS_mount(file.c_str(), kInspectionFolder, /*appendToPath=*/1)) return LastError();
    const bool staysInside = HasOnlyPlainNames(kInspectionFolder);
    PHYSFS_unmount(file.c_str());
    if (!staysInside) return "it names a path outside itself";
    return PHYSFS_mount(file.c_str(), nullptr, /*appendToPath=*/0) ? nullptr : LastError();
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
    const char* problem = PHYSFS_isInit() ? TryToMount(file) : "there is no device";
    if (problem) {
        Log::Warning("The bundle '{}' was not loaded: {}", file.string(), problem);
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
