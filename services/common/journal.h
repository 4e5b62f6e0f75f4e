#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/common/service.h"

namespace services {

/// One thing that a client sent to a service.
struct JournalEntry {
    Service service;
    std::string player;
    /// The request's path, the command, or the event code.
    std::string name;
    /// JSON text.
    std::string data;

    nlohmann::json Data() const;
};

/// The record of what clients sent, as JSON lines in a file, in memory, or both. Any thread may use it.
class Journal {
public:
    /// An empty path writes no file. Throws std::runtime_error if the file cannot be written.
    explicit Journal(const std::filesystem::path& path = {}, bool keepInMemory = true);

    /// False when entries go nowhere, so that callers need not build them.
    bool IsRecording() const { return recording_; }

    /// Masks the value of every key that names a token, password or authorization, at any depth.
    void Record(Service service, std::string_view player, std::string_view name, const nlohmann::json& data);

    std::vector<JournalEntry> Entries() const;
    /// The entries of one service whose name is exactly `name`.
    std::vector<JournalEntry> Entries(Service service, std::string_view name) const;
    /// Forgets the entries in memory; the file keeps them.
    void Clear();

private:
    const bool keepInMemory_;
    const bool recording_;
    mutable std::mutex mutex_;
    std::ofstream file_;
    std::vector<JournalEntry> entries_;
};

}  // namespace services
