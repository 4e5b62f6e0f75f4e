#pragma once

#include <vector>

#include "engine/device/resources.h"
#include "framework/text/json_text.h"

namespace FileHandler {

/// Keeps records as files of the data folder. A file is replaced in one step; one that is missing or
/// corrupt reads as no record. A source file that saves or fetches includes <nlohmann/json.hpp>.
class VFileHandler {
public:
    /// Stores one line: the Base64 of the record's indented JSON, which is ASCII. An empty pointer or
    /// optional leaves the file as it is.
    template <class T>
    static void SaveBytesData(const std::string& fileName, const T& obj) {
        SaveAsBase64(fileName, framework::ToJsonText(obj, framework::JsonLayout::IndentedAscii));
    }
    template <class T>
    static std::optional<T> FetchJsonFromBytesData(const std::string& fileName) {
        return ToObj<T>(ReadFromBase64(fileName));
    }

    /// Stores the indented JSON itself, in UTF-8.
    template <class T>
    static void SaveJson(const std::string& fileName, const T& obj) {
        WriteByteDataToStorage(GetPersistentPath() + fileName, ToJson(obj));
    }
    template <class T>
    static std::optional<T> FetchJson(const std::string& fileName) {
        return ToObj<T>(GetFile(GetPersistentPath() + fileName));
    }
    template <class T>
    static std::optional<T> FetchJsonFromResourceFolder(const std::string& fileName) {
        return ToObj<T>(engine::Resources::ReadText(fileName).value_or(""));
    }

    template <class T>
    static std::string ToJson(const T& obj) {
        return framework::ToJsonText(obj, framework::JsonLayout::Indented);
    }
    template <class T>
    static std::optional<T> ToObj(std::string_view jsonData) {
        return framework::FromJsonText<T>(jsonData);
    }

    /// The data folder, with a slash at its end.
    static std::string GetPersistentPath();

    static void WriteByteDataToStorage(const std::string& filepath, std::string_view byteData);
    static void DeleteFile(const std::string& fileName, bool isPersistentPath);
    /// Deletes a folder of the data folder with all that is in it.
    static void DeleteDirectory(const std::string& dirName);
    /// Makes the folder if it is missing.
    static void CheckDirectory(const std::string& directoryPath);
    static bool CheckFile(const std::string& filePath);
    /// Empty when the file is missing.
    static std::string GetFile(const std::string& path);
    static std::string CreateMetaJson(const std::string& id, const std::string& imageData);
    /// The member `node` of a JSON object as text, a string without its quotes. Empty when there is none.
    static std::string GetJsonData(std::string_view json, const std::string& node);
    /// Also logs them.
    static std::vector<std::string> GetAllFilesInDirectory(const std::string& path);

private:
    static void SaveAsBase64(const std::string& fileName, const std::string& json);
    static std::string ReadFromBase64(const std::string& fileName);
};

}  // namespace FileHandler
