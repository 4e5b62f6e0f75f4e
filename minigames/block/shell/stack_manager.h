#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

/// The names of the windows and of their templates.
namespace window {

inline constexpr const char* kMainScreen = "MainScreen";
inline constexpr const char* kGamePlay = "GamePlay";
inline constexpr const char* kPaused = "Paused";
inline constexpr const char* kGameOver = "GameOver";
inline constexpr const char* kQuitConfirm = "Quit-Confirm-Game";
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kShop = "Shop";
inline constexpr const char* kSelectLanguage = "SelectLanguage";
inline constexpr const char* kBombHelp = "Help-Bomb-Mode";
inline constexpr const char* kAdvanceHelp = "Help-Advance-Mode";

}  // namespace window

/// Opens windows from their templates and keeps them in a stack, of which the top is the current one.
class StackManager : public Singleton<StackManager> {
public:
    std::vector<engine::Template> resources;
    /// Bottom first. The main window puts itself here as well, and so may stand in it twice.
    engine::Refs<engine::Object> WindowStack;

    /// Empty, with nothing changed, for an unknown name.
    engine::Ref<engine::Object> SpawnUIScreen(const std::string& name, bool doAddToStack);
    /// Ignores a window that is on the stack already.
    void PushWindow(engine::Ref<engine::Object> window);
    /// Both are empty on an empty stack.
    engine::Ref<engine::Object> PopWindow();
    engine::Ref<engine::Object> PeekWindow() const;
    void RemoveWindowsAbove(const engine::Object& window);

    void OnBackButtonPressed();
    void OnCloseButtonPressed() { OnBackButtonPressed(); }
    void LoadGamePlayFromModeSelection();
    void LoadGamePlay();
    /// From the pause or the game-over window.
    void RestartGamePlay();
    void CloseGameplay();

private:
    void OnStart() override;
    void OnFrame() override;
    /// Lets it play its closing animation, if it has one.
    void RemoveTopWindow();
    void DestroyTopWindow();

    std::map<std::string, engine::Template> resourceMap;
};

}  // namespace BlockBuilder
