#include "minigames/knife/support/knife_utils.h"

#include <charconv>
#include <ctime>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/device/settings.h"
#include "minigames/knife/support/screen_fader.h"

namespace KunaiThrow {
namespace {

namespace Settings = engine::Settings;

constexpr double kSecondsPerDay = 24 * 60 * 60;

std::string TimeKey(const std::string& action) {
    return action + "_time";
}

}  // namespace

void KnifeUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    if (!useScreenFader) {
        engine::Scene::Load(sceneIndex);
    } else if (ScreenFader::instance) {
        ScreenFader::instance->GotoScene(sceneIndex);
    }
}

void KnifeUtils::ReloadScene(bool useScreenFader) {
    LoadScene(engine::Scene::Index(), useScreenFader);
}

void KnifeUtils::SetBool(const std::string& key, bool value) {
    Settings::SetInt(key, value);
}

bool KnifeUtils::GetBool(const std::string& key, bool fallback) {
    return Settings::GetInt(key, fallback) == 1;
}

void KnifeUtils::SetDouble(const std::string& key, double value) {
    Settings::SetString(key, fmt::format("{}", value));
}

double KnifeUtils::GetDouble(const std::string& key) {
    const std::string text = Settings::GetString(key);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double KnifeUtils::GetCurrentTime() {
    const engine::UtcTime now = engine::Time::UtcNow();
    const std::time_t wholeSeconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    return std::chrono::duration<double>(now.time_since_epoch()).count() +
           static_cast<double>(local.tm_gmtoff);
}

double KnifeUtils::GetCurrentTimeInDays() {
    return GetCurrentTime() / kSecondsPerDay;
}

double KnifeUtils::GetCurrentTimeInMills() {
    return GetCurrentTime() * 1000;
}

void KnifeUtils::SetActionTime(const std::string& name) {
    SetDouble(TimeKey(name), GetCurrentTime());
}

double KnifeUtils::GetActionTime(const std::string& name) {
    return GetDouble(TimeKey(name));
}

double KnifeUtils::GetActionDeltaTime(const std::string& name) {
    return Settings::Has(TimeKey(name)) ? GetCurrentTime() - GetActionTime(name) : 0;
}

bool KnifeUtils::IsActionAvailable(const std::string& name, int seconds, bool availableFirstTime) {
    if (Settings::Has(TimeKey(name))) return std::trunc(GetActionDeltaTime(name)) >= seconds;
    if (!availableFirstTime) SetActionTime(name);
    return availableFirstTime;
}

}  // namespace KunaiThrow
