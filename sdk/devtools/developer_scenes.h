#pragma once

namespace KUVSDK {

/// Makes known the scenes "HostSimulator", "ServerConsole", "JsonCheck", "BotCheck" and "VoiceRoomCheck",
/// and the user picker's template.
void RegisterDeveloperTools();

void BuildHostSimulatorScene();
void BuildServerConsoleScene();

}  // namespace KUVSDK
