/*
 * Drains SDL's event queue and translates it into the module's touches, keys, text and resizes.
 * Positions go out as fractions of the window, so the module needs no window size to read them.
 * Closing and minimising are not passed on but noted in WindowState, for the caller to act on.
 */
#include "host/window_events.h"

#include <SDL.h>

namespace host {
namespace {

constexpr int kMouseId = 0;

void ReportMouse(MovraModule* module, MovraTouchPhase phase, Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return;
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // A click at x 200 in a window 800 wide is sent as 0.25. SDL gives both the position and the
    // size in window units, so the pixel density does not matter.
    MovraTouch(module, kMouseId, phase, static_cast<float>(x) / width, static_cast<float>(y) / height);
}

void ReportButton(MovraModule* module, MovraTouchPhase phase, const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) ReportMouse(module, phase, event.windowID, event.x, event.y);
}

void ReportFinger(MovraModule* module, MovraTouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touchpad has fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Fingers start at 1 so that none shares the mouse's 0: finger 0 becomes 1. The cast keeps the
    // result between 1 and 65536, however large SDL's identifier is.
    MovraTouch(module, kMouseId + 1 + static_cast<Uint16>(event.fingerId), phase, event.x, event.y);
}

const char* NameOf(SDL_Keycode key) {
    switch (key) {
        // SDL's own names for these keys differ, such as "AC Back" and "Keypad Enter". Android's
        // back button thus acts as Escape.
        case SDLK_AC_BACK: return "Escape";
        case SDLK_KP_ENTER: return "Return";
        case SDLK_BACKQUOTE: return "BackQuote";
        default: return SDL_GetKeyName(key);
    }
}

void ReportKey(MovraModule* module, const SDL_KeyboardEvent& event) {
    // A held Escape must not back out of screen after screen.
    if (event.repeat && event.keysym.sym != SDLK_BACKSPACE && event.keysym.sym != SDLK_DELETE) return;
    MovraKey(module, NameOf(event.keysym.sym), event.state == SDL_PRESSED);
}

void ReportWindow(MovraModule* module, const SDL_WindowEvent& event, WindowState& window) {
    switch (event.event) {
        // SDL sends this event for resizes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED: MovraResize(module, event.data1, event.data2, nullptr); break;
        case SDL_WINDOWEVENT_MINIMIZED: window.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: window.minimised = false; break;
        default: break;
    }
}

}  // namespace

void PumpWindowEvents(MovraModule* module, WindowState& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: window.closed = true; break;
            case SDL_WINDOWEVENT: ReportWindow(module, event.window, window); break;
            case SDL_MOUSEBUTTONDOWN: ReportButton(module, kMovraTouchBegan, event.button); break;
            case SDL_MOUSEBUTTONUP: ReportButton(module, kMovraTouchEnded, event.button); break;
            case SDL_MOUSEMOTION:
                // Motion is passed on whether or not a button is held.
                ReportMouse(module, kMovraTouchMoved, event.motion.windowID, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEWHEEL: MovraWheel(module, event.wheel.preciseY); break;
            case SDL_FINGERDOWN: ReportFinger(module, kMovraTouchBegan, event.tfinger); break;
            case SDL_FINGERMOTION: ReportFinger(module, kMovraTouchMoved, event.tfinger); break;
            case SDL_FINGERUP: ReportFinger(module, kMovraTouchEnded, event.tfinger); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: ReportKey(module, event.key); break;
            case SDL_TEXTINPUT: MovraText(module, event.text.text); break;
            default: break;
        }
    }
}

}  // namespace host
