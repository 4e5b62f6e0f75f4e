#pragma once

#include <array>
#include <cstdint>

// The names and measures that a tool for editing the global settings uses. The game reads none of them.
namespace Zentu::Tools::GlobalSettings {

namespace GlobalSettingsConstants {

inline constexpr char ServerEndpointObject[] = "Server Endpoint";
inline constexpr char LogsSettingsObject[] = "Logs Settings";
inline constexpr char BuildSettingsObject[] = "Build Settings";
inline constexpr char AdsDataObject[] = "Ads Data";

inline constexpr char WindowTitle[] = "Global Settings";
inline constexpr char WindowMenuPath[] = "Zentu/Global Settings";
inline constexpr char LoadingTitle[] = "Loading";
inline constexpr char ServerEndpointMenuPath[] = "Assets/Settings/ServerEndpoint";
inline constexpr char LogsSettingsMenuPath[] = "Assets/Settings/LogsSettings";
inline constexpr char BuildSettingsMenuPath[] = "Assets/Settings/BuildSettings";

}  // namespace GlobalSettingsConstants

namespace GuiButtonStyles {

/// How one of the tool's toggles is drawn.
struct ToggleStyle {
    const char* name;
    bool selected;
};

inline constexpr ToggleStyle Normal{"Button", false};
inline constexpr ToggleStyle Selected{"Button", true};

}  // namespace GuiButtonStyles

/// Colours are red, green, blue and opacity; sizes are pixels.
namespace GuiConstants {

inline constexpr std::array<std::uint8_t, 4> HIGHLIGHT_COLOR{62, 125, 231, 200};
inline constexpr std::array<std::uint8_t, 4> HIERARCHY_LABEL_COLOR{250, 250, 250, 150};
inline constexpr int MIN_WINDOW_WIDTH = 600;
inline constexpr int MIN_WINDOW_HEIGHT = 300;
inline constexpr int MENU_WIDTH = 100;
inline constexpr int MIN_HIERARCHY_PANEL_WIDTH = 150;
inline constexpr int MIN_CURSOR_RECT_WIDTH = 10;
inline constexpr int MAX_CURSOR_RECT_WIDTH = 50;
inline constexpr int TOOLBAR_HEIGHT = 18;
inline constexpr int HIERARCHY_ITEM_HEIGHT = 18;
inline constexpr int TOGGLE_HEIGHT = 35;
inline constexpr int SCROLL_BAR_WIDTH = 15;
inline constexpr int MIN_MAIN_PANEL_WIDTH = 300;

}  // namespace GuiConstants

}  // namespace Zentu::Tools::GlobalSettings
