/*
 * Reads and writes the on/off settings as ints and passes changes on. The setters go through
 * Store, which writes first and then calls Apply, so the session's flags are up to date before a
 * setter raises its event.
 */
#include "ludo/shell/switches.h"

#include "engine/device/settings.h"
#include "framework/look/sounds.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/event_dispatcher.h"
#include "ludo/shell/static_strings.h"

namespace qo::ludo::Switches {
namespace {

using namespace StaticStrings;

void Store(const char* key, bool on) {
    engine::Settings::SetInt(key, on ? 1 : 0);
    Apply();
}

}  // namespace

bool IsOn(const char* key) {
    return engine::Settings::GetInt(key, 1) != 0;
}

void Apply() {
    game::GameManager& session = *game::GameManager::Instance();
    // Music and notifications have no copy here; IsOn reads them from the settings.
    session.isSoundOn = IsOn(SoundsKey);
    session.isVibrationOn = IsOn(VibrationsKey);
    look::SetSoundsOn(session.isSoundOn);
}

void SetSound(bool on) {
    Store(SoundsKey, on);
    EventDispatcher::UpdateSound(on);
}

void SetMusic(bool on) {
    Store(MusicKey, on);
    EventDispatcher::OnBgMusic(on);
}

void SetNotification(bool on) {
    // This one raises no event.
    Store(NotificationKey, on);
}

void SetVibration(bool on) {
    Store(VibrationsKey, on);
    EventDispatcher::UpdateVibration(on);
}

}  // namespace qo::ludo::Switches
