#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the app. A key holds one value of one type; read as another type, it gives
/// the fallback. Changes are written within a frame, and a kill leaves the old file or the new.
namespace engine::Settings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();
/// Writes now.
void Save();

}  // namespace engine::Settings

/// As Settings, for secrets: a file that only its owner can read, and values that the log masks.
namespace engine::Credentials {

/// Empty when there is none.
std::string Get(std::string_view key);
void Set(std::string_view key, std::string_view secret);
void Delete(std::string_view key);

}  // namespace engine::Credentials
