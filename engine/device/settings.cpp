/*
 * Puts two value files behind plain functions: one for ordinary settings, one for secrets.
 * Settings change in memory and reach the disk through a listener on the presentation loop,
 * through Save or at closing. Credentials are written as soon as they change, and are made known
 * to the log's mask both when loaded and when set. OpenSettings has to run first, since it gives
 * both files their paths.
 */
#include "engine/device/settings.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/device/internal/lifecycle.h"
#include "engine/device/internal/value_file.h"

namespace engine {
namespace {

ValueFile settings;
ValueFile credentials;
ListenerId frameListener = ListenerId::None;

}  // namespace

void device_lifecycle::OpenSettings(const std::filesystem::path& dataFolder) {
    settings = ValueFile(dataFolder / "settings.json", Files::Access::Ordinary);
    credentials = ValueFile(dataFolder / "credentials.json", Files::Access::OwnerOnly);
    // Needs the file loaded above, because Credentials::Get reads from it. Secrets from earlier
    // runs are masked here, before anything can ask for them.
    for (const auto& entry : credentials.All()) Log::HideSecret(Credentials::Get(entry.first));
    frameListener = Loop::Presentation.Listen([] { settings.SaveNewChanges(); });
}

// The listener goes first, so that no frame saves a file that is being closed. Each exchange
// leaves an empty ValueFile behind and saves the old one, which also gives a write that failed
// earlier one more try.
void device_lifecycle::CloseSettings() {
    Loop::Presentation.Remove(frameListener);
    std::exchange(settings, {}).SaveChanges();
    std::exchange(credentials, {}).SaveChanges();
}

bool Settings::Has(std::string_view key) {
    return settings.All().contains(key);
}

int Settings::GetInt(std::string_view key, int fallback) {
    return settings.Get(key, fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    return settings.Get(key, fallback);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return settings.Get(key, std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) {
    settings.Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    settings.Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    settings.Set(key, std::string(value));
}

void Settings::Delete(std::string_view key) {
    settings.Delete(key);
}

void Settings::DeleteAll() {
    settings.DeleteAll();
}

void Settings::Save() {
    settings.SaveChanges();
}

std::string Credentials::Get(std::string_view key) {
    return credentials.Get(key, std::string());
}

// Masks the secret before storing it, so that a log line from the save cannot show it. The save is
// explicit because the frame listener looks after `settings` alone.
void Credentials::Set(std::string_view key, std::string_view secret) {
    Log::HideSecret(secret);
    credentials.Set(key, std::string(secret));
    credentials.SaveChanges();
}

void Credentials::Delete(std::string_view key) {
    credentials.Delete(key);
    credentials.SaveChanges();
}

}  // namespace engine
