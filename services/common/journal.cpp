#include "services/common/journal.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace services {
namespace {

bool NamesSecret(std::string key) {
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // A key that only counts tokens, such as "tokenCount", is no secret.
    return key.ends_with("token") || key.ends_with("password") || key.ends_with("authorization");
}

void MaskSecrets(nlohmann::json& data) {
    if (!data.is_structured()) return;
    for (auto item = data.begin(); item != data.end(); ++item) {
        if (data.is_object() && NamesSecret(item.key())) {
            *item = "***";
        } else {
            MaskSecrets(*item);
        }
    }
}

/// Clients may send any bytes as text, and the journal must still be valid JSON.
std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

nlohmann::json JournalEntry::Data() const {
    return nlohmann::json::parse(data);
}

Journal::Journal(const std::filesystem::path& path, bool keepInMemory)
    : keepInMemory_(keepInMemory), recording_(keepInMemory || !path.empty()) {
    if (path.empty()) return;
    file_.open(path);
    if (!file_) throw std::runtime_error(fmt::format("Cannot write the journal {}", path.string()));
}

void Journal::Record(Service service, std::string_view player, std::string_view name,
                     const nlohmann::json& data) {
    if (!recording_) return;
    nlohmann::json masked = data;
    MaskSecrets(masked);
    JournalEntry entry{service, std::string(player), std::string(name), Dump(masked)};

    const std::lock_guard lock(mutex_);
    if (file_.is_open()) {
        file_ << fmt::format(R"({{"service":"{}","player":{},"name":{},"data":{}}})", NameOf(service),
                             Dump(entry.player), Dump(entry.name), entry.data)
              << std::endl;
    }
    if (keepInMemory_) entries_.push_back(std::move(entry));
}

std::vector<JournalEntry> Journal::Entries() const {
    const std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<JournalEntry> Journal::Entries(Service service, std::string_view name) const {
    const std::lock_guard lock(mutex_);
    std::vector<JournalEntry> found;
    for (const JournalEntry& entry : entries_) {
        if (entry.service == service && entry.name == name) found.push_back(entry);
    }
    return found;
}

void Journal::Clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace services
