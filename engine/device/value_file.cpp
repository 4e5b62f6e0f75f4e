/*
 * Holds a flat table of ints, floats and strings in memory and mirrors it to a JSON file. The
 * constructor loads the table, the setters mark it as changed, and the two save methods write it
 * whole. The state tells a new change from a failed write, which decides who tries again.
 */
#include "engine/device/internal/value_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

// Gives nothing for broken text, empty text or a document that is no object. Inside an object,
// values of other kinds, such as true or null, are skipped and so vanish at the next save.
std::optional<ValueFile::Values> Parse(const std::string& text) {
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    ValueFile::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

std::string Format(const ValueFile::Values& values) {
    // Starts as an object because a default document is null: an empty table would be written as
    // "null", which Parse rejects.
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&entry = document[key]](const auto& content) { entry = content; }, value);
    }
    // One text that is not UTF-8 must not keep all the other values from being saved.
    return document.dump(1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

ValueFile::ValueFile(std::filesystem::path path, Files::Access access)
    : path_(std::move(path)), access_(access) {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) return;
    if (auto values = Parse(Files::Read(path_).value_or(""))) {
        values_ = std::move(*values);
        return;
    }
    // Moving the file away keeps its bytes from being overwritten by the next save. The table
    // starts out empty.
    const std::string aside = path_.string() + ".corrupt";
    std::filesystem::rename(path_, aside, error);
    Log::Warning("'{}' cannot be read and was set aside as '{}'", path_.filename().string(), aside);
}

void ValueFile::Set(std::string_view key, Value value) {
    const auto present = values_.find(key);
    // Setting an equal value every frame costs no write. The type counts too: int 1 over float 1
    // is a change.
    if (present != values_.end() && present->second == value) return;
    values_[std::string(key)] = std::move(value);
    state_ = State::Changed;
}

void ValueFile::Delete(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) state_ = State::Changed;
}

void ValueFile::DeleteAll() {
    values_.clear();
    state_ = State::Changed;
}

void ValueFile::SaveChanges() {
    if (state_ == State::Saved || path_.empty()) return;
    state_ = Files::Replace(path_, Format(values_), access_) ? State::Saved : State::SaveFailed;
}

// A failed write is not repeated every frame. It waits for the next change or for a direct
// SaveChanges.
void ValueFile::SaveNewChanges() {
    if (state_ == State::Changed) SaveChanges();
}

}  // namespace engine
