#pragma once

#include <string>

namespace KunaiThrow {

/// Scene changes, and stored flags, numbers and times.
namespace KnifeUtils {

/// With the fader, nothing happens unless there is one.
void LoadScene(int sceneIndex, bool useScreenFader);
void ReloadScene(bool useScreenFader);

void SetBool(const std::string& key, bool value);
bool GetBool(const std::string& key, bool fallback = false);
/// Stored as the shortest text that reads back exactly.
void SetDouble(const std::string& key, double value);
/// 0 when nothing readable is stored.
double GetDouble(const std::string& key);

/// Seconds since 1970-01-01 on the local clock.
double GetCurrentTime();
double GetCurrentTimeInDays();
double GetCurrentTimeInMills();

void SetActionTime(const std::string& name);
double GetActionTime(const std::string& name);
/// 0 for an action that has no time.
double GetActionDeltaTime(const std::string& name);
/// Whether that many seconds have passed since the action. If it has no time yet and is not available the
/// first time, the wait starts now.
bool IsActionAvailable(const std::string& name, int seconds, bool availableFirstTime = true);

}  // namespace KnifeUtils

}  // namespace KunaiThrow
