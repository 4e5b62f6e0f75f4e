/*
 * Opens windows by template name and decides, from the name of the top window, what going back
 * means. Windows leave in two ways: with a closing animation, where only the stack entry goes at
 * once, or by immediate destruction. Switching to a new game takes the old windows off first and
 * spawns the play window from a delayed job.
 */
#include "minigames/block/shell/stack_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/box.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/popup_animation.h"

namespace BlockBuilder {

namespace {

using engine::Object;
using engine::Ref;

constexpr double kRestartDelaySeconds = 0.1;

}  // namespace

void StackManager::OnStart() {
    engine::Device::SetTargetFrameRate(kFramesPerSecond);
    // Of two templates with one name, the later replaces the earlier.
    for (const engine::Template& recipe : resources) resourceMap[recipe.name] = recipe;
}

void StackManager::OnFrame() {
    // The back key leads nowhere, so that a slip of the thumb cannot interrupt a match.
    if (engine::Input::KeyPressed(engine::Key::Escape)) InputManager::Instance()->canInput();
}

Ref<Object> StackManager::SpawnUIScreen(const std::string& name, bool doAddToStack) {
    engine::Log::Info("name: {}", name);
    const auto recipe = resourceMap.find(name);
    if (recipe == resourceMap.end()) {
        engine::Log::Error("There is no window \"{}\"", name);
        return {};
    }
    const Ref<Object> window = engine::Instantiate(recipe->second, GameController::Instance()->UICanvas);
    ExtentionMethods::OnWindowLoad(*window);
    if (doAddToStack) WindowStack.push_back(window);
    return window;
}

void StackManager::PushWindow(Ref<Object> window) {
    if (std::find(WindowStack.begin(), WindowStack.end(), window) == WindowStack.end())
        WindowStack.push_back(window);
}

Ref<Object> StackManager::PopWindow() {
    const Ref<Object> top = PeekWindow();
    if (!WindowStack.empty()) WindowStack.pop_back();
    return top;
}

Ref<Object> StackManager::PeekWindow() const {
    return WindowStack.empty() ? Ref<Object>{} : WindowStack.back();
}

void StackManager::RemoveTopWindow() {
    const Ref<Object> top = PeekWindow();
    // An animated window has to live on until its closing ends, so only its entry is popped. A
    // window without an animation, or an empty stack, goes to DestroyTopWindow, which copes with
    // both.
    if (top && ExtentionMethods::OnWindowRemove(*top)) {
        PopWindow();
    } else {
        DestroyTopWindow();
    }
}

void StackManager::DestroyTopWindow() {
    const Ref<Object> top = PopWindow();
    if (!top) return;
    // Destruction waits for the frame's end; nothing of it is to run or show until then.
    top->SetActive(false);
    top->Destroy();
}

// If the window is not on the stack, the loop goes on until the stack is empty.
void StackManager::RemoveWindowsAbove(const Object& window) {
    while (!WindowStack.empty() && PeekWindow() != &window) RemoveTopWindow();
}

void StackManager::OnBackButtonPressed() {
    const std::string name = PeekWindow() ? PeekWindow()->Name() : "";
    if (name == window::kMainScreen) {
        SpawnUIScreen(window::kQuitConfirm, true);
    } else if (name == window::kGamePlay) {
        SpawnUIScreen(window::kPaused, true);
    } else if (name == window::kGameOver) {
        RemoveTopWindow();
        // The game-over window has just gone, so this takes the window beneath it.
        DestroyTopWindow();
        SpawnUIScreen(window::kMainScreen, true);
    } else {
        RemoveTopWindow();
        // The default lock of 0.25 seconds outlasts the 0.2 seconds that a closing window stays
        // up.
        InputManager::Instance()->DisableTouchForDelay();
    }
}

void StackManager::LoadGamePlayFromModeSelection() {
    // Two entries are taken off, since the main window may stand on the stack twice. On an empty
    // stack the call does nothing.
    DestroyTopWindow();
    DestroyTopWindow();
    After(0, [this] { LoadGamePlay(); });
}

void StackManager::LoadGamePlay() {
    SpawnUIScreen(window::kGamePlay, true);
}

void StackManager::RestartGamePlay() {
    RemoveTopWindow();
    // Destroyed without an animation, which would keep the old window for 0.2 seconds, while the
    // new one comes after 0.1.
    DestroyTopWindow();
    After(kRestartDelaySeconds, [this] { LoadGamePlay(); });
}

void StackManager::CloseGameplay() {
    // On the way home from the pause window, that window has already been popped, so the play
    // window is on top here.
    if (PeekWindow() && PeekWindow()->Name() == window::kGamePlay) RemoveTopWindow();
    SpawnUIScreen(window::kMainScreen, true);
}

}  // namespace BlockBuilder
