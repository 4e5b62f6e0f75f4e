#pragma once

#include "framework/io/v_file_handler.h"

namespace VTools::IO {

/// Keeps records as compact JSON in text files of the data folder.
class IOManager {
    using Store = FileHandler::VFileHandler;

public:
    static inline std::string fileExtension = ".txt";

    static std::string GetFullPath(const std::string& fileName) {
        return Store::GetPersistentPath() + fileName + fileExtension;
    }

    template <class T>
    static void SaveFile(const T& saveMe, const std::string& fileName) {
        Store::WriteByteDataToStorage(GetFullPath(fileName),
                                      framework::ToJsonText(saveMe, framework::JsonLayout::Compact));
    }

    template <class T>
    static std::optional<T> LoadFile(const std::string& fileName) {
        return Store::FetchJson<T>(fileName + fileExtension);
    }

    static bool Exists(const std::string& fileName) { return Store::CheckFile(GetFullPath(fileName)); }
    static void DeleteAsset(const std::string& fileName) {
        Store::DeleteFile(GetFullPath(fileName), /*isPersistentPath=*/false);
    }
};

}  // namespace VTools::IO
