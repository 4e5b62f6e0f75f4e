#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/device/files.h"

namespace engine {

/// Named values that are kept in a file as one JSON object. Without a file they live in memory only.
class ValueFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    ValueFile() = default;
    /// A file that cannot be read is renamed to "<name>.corrupt", with one log line.
    ValueFile(std::filesystem::path path, Files::Access access);

    const Values& All() const { return values_; }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    void SaveChanges();
    /// As SaveChanges, but after a failure it waits for the next change, so that it can run every frame.
    void SaveNewChanges();

private:
    enum class State { Saved, Changed, SaveFailed };

    std::filesystem::path path_;
    Files::Access access_ = Files::Access::Ordinary;
    Values values_;
    State state_ = State::Saved;
};

}  // namespace engine
