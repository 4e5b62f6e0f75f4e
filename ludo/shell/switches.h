#pragma once

/// The stored on/off settings, and what follows from changing them.
namespace qo::ludo::Switches {

/// For a key of StaticStrings.
bool IsOn(const char* key);
/// Brings the session and the widgets in line with what is stored.
void Apply();

void SetSound(bool on);
void SetMusic(bool on);
void SetNotification(bool on);
void SetVibration(bool on);

}  // namespace qo::ludo::Switches
