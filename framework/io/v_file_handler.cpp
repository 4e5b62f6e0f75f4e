#include "framework/io/v_file_handler.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "framework/io/base64.h"

namespace FileHandler {

using framework::JsonLayout;
using framework::ToJsonText;

void VFileHandler::SaveAsBase64(const std::string& fileName, const std::string& json) {
    if (json == "null") return engine::Log::Warning("Tried saving NULL Data to: {}", fileName);
    // Base64 hides nothing, and a user's record may hold a token.
    engine::Files::Replace(GetPersistentPath() + fileName, framework::ToBase64(json),
                           engine::Files::Access::OwnerOnly);
}

std::string VFileHandler::ReadFromBase64(const std::string& fileName) {
    return framework::FromBase64(GetFile(GetPersistentPath() + fileName)).value_or("");
}

std::string VFileHandler::GetPersistentPath() {
    return engine::Device::DataFolder() / "";
}

void VFileHandler::WriteByteDataToStorage(const std::string& filepath, std::string_view byteData) {
    engine::Files::Replace(filepath, byteData);
}

void VFileHandler::DeleteFile(const std::string& fileName, bool isPersistentPath) {
    engine::Files::Delete(isPersistentPath ? GetPersistentPath() + fileName : fileName);
}

void VFileHandler::DeleteDirectory(const std::string& dirName) {
    const std::string path = GetPersistentPath() + dirName;
    if (std::filesystem::is_directory(path)) std::filesystem::remove_all(path);
}

void VFileHandler::CheckDirectory(const std::string& directoryPath) {
    std::filesystem::create_directories(directoryPath);
}

bool VFileHandler::CheckFile(const std::string& filePath) {
    std::error_code error;
    return std::filesystem::is_regular_file(filePath, error);
}

std::string VFileHandler::GetFile(const std::string& path) {
    return engine::Files::Read(path).value_or("");
}

std::string VFileHandler::CreateMetaJson(const std::string& id, const std::string& imageData) {
    const std::map<std::string, std::string> members{{"id", id}, {"imageData", imageData}};
    return ToJsonText(members, JsonLayout::Compact);
}

std::string VFileHandler::GetJsonData(std::string_view json, const std::string& node) {
    const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    const auto member = document.find(node);
    if (member == document.end() || member->is_null()) return {};
    return member->is_string() ? member->get<std::string>() : ToJson(*member);
}

std::vector<std::string> VFileHandler::GetAllFilesInDirectory(const std::string& path) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    engine::Log::Info("{}", ToJsonText(files, JsonLayout::Compact));
    return files;
}

}  // namespace FileHandler
