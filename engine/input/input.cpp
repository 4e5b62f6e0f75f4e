/*
 * Collects what the host reports and turns it, frame by frame, into the state that the Input
 * functions read. The Report functions only append to one queue, so nothing they bring is visible
 * until Loop::Input runs BeginFrame. That first ages the state of the last frame and then applies
 * reports from the front of the queue until one refuses. All of it lives in one file-level
 * InputState, which InputSystem feeds and clears and the Input functions merely look at.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/loop.h"

namespace engine {
namespace {

struct TouchReport {
    int id;
    TouchPhase phase;
    Vec2 position;
};
struct KeyReport {
    Key key;
    bool down;
};
struct TextReport {
    std::string utf8;
};
struct WheelReport {
    float notches;
};
using Report = std::variant<TouchReport, KeyReport, TextReport, WheelReport>;
using KeySet = std::bitset<static_cast<size_t>(Key::Digit9) + 1>;

// A key's enumerator value is its bit. KeySet takes its size from Digit9, so that must stay the
// last enumerator: operator[] of a bitset does not check its range.
size_t BitOf(Key key) {
    return static_cast<size_t>(key);
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// The reports that wait for a frame, and what the present frame has made of the earlier ones.
class InputState {
public:
    std::deque<Report> waiting;

    std::vector<Touch> touches;
    // The touch that acts as the pointer. It is kept through the frame that shows the touch
    // ending, so that PointerReleased can find it. Fingers already down do not take over
    // afterwards; the next touch to begin does.
    std::optional<int> pointerId;
    Vec2 pointerPosition;
    KeySet pressed;
    KeySet held;
    KeySet released;
    std::string typed;
    float wheel = 0;

    void BeginFrame() {
        ForgetLastFrame();
        // Reports keep their order, so one that has to wait for the next frame holds up those behind it.
        const auto apply = [this](const auto& report) { return Apply(report); };
        while (!waiting.empty() && std::visit(apply, waiting.front())) waiting.pop_front();
    }

    /// The host reports no release for what is held while the app goes away.
    void LetGoOfEverything() {
        // Reports not yet applied are dropped. A touch or key whose press was still among them was
        // never shown, so it needs no release either; the loops below cover just what has been
        // shown.
        waiting.clear();
        for (const Touch& touch : touches) {
            if (IsOver(touch.phase)) continue;
            waiting.emplace_back(TouchReport{touch.id, TouchPhase::Canceled, touch.position});
        }
        for (size_t bit = 0; bit < held.size(); ++bit) {
            if (held[bit]) waiting.emplace_back(KeyReport{static_cast<Key>(bit), false});
        }
    }

    Touch* PointerTouch() { return pointerId ? FindTouch(*pointerId) : nullptr; }

private:
    Touch* FindTouch(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    void ForgetLastFrame() {
        // Ended touches must go before the loop below, which would otherwise turn them into
        // Stationary ones that never leave the list.
        std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
        if (!PointerTouch()) pointerId.reset();
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        pressed.reset();
        released.reset();
        typed.clear();
        wheel = 0;
    }

    // Each returns false for a report that would hide what this frame already shows.

    bool Apply(const TouchReport& report) {
        if (Touch* touch = FindTouch(report.id)) {
            // A tap whose Began and Ended arrive together takes two frames: the first shows Began
            // and leaves Ended waiting, the second has aged the touch to Stationary and accepts
            // it. A Moved right after Began waits in the same way.
            if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) return false;
            Continue(*touch, report);
        } else if (report.phase == TouchPhase::Began) {
            touches.push_back({report.id, TouchPhase::Began, report.position});
            if (!pointerId) pointerId = report.id;
        }
        // Without a pointer touch, a report for any id moves the pointer, which is how a hovering
        // mouse gets here. An unknown id that does not begin has no other effect.
        if (!pointerId || pointerId == report.id) pointerPosition = report.position;
        return true;
    }

    static void Continue(Touch& touch, const TouchReport& report) {
        if (IsOver(report.phase)) {
            touch.phase = report.phase;
        } else if (report.position != touch.position) {
            touch.phase = TouchPhase::Moved;
        }
        // Several moves in one frame add up: from x = 10 to 14 and then to 20 gives 4 + 6 = 10. An
        // ending touch also takes its last step here, but its phase stays Ended or Canceled.
        touch.delta += report.position - touch.position;
        touch.position = report.position;
    }

    bool Apply(const KeyReport& report) {
        const size_t bit = BitOf(report.key);
        // One change per key and frame: down, up, down in a single burst is spread over three
        // frames.
        if (pressed[bit] || released[bit]) return false;
        // A key that the host repeats is pressed again, which is what an input field wants of Backspace.
        pressed[bit] = report.down;
        // Reads held before the next line overwrites it. A release of a key that was not held is
        // consumed without showing anything.
        released[bit] = !report.down && held[bit];
        held[bit] = report.down;
        return true;
    }

    bool Apply(const TextReport& report) {
        typed += report.utf8;
        return true;
    }

    bool Apply(const WheelReport& report) {
        wheel += report.notches;
        return true;
    }
};

InputState input;

}  // namespace

// The listeners capture nothing, because the state is at file level. After a pause, the queued
// releases are shown by the next BeginFrame, not at once.
InputSystem::InputSystem() {
    Loop::Input.Listen(*this, [] { input.BeginFrame(); });
    Loop::PauseChanged.Listen(*this, [](bool paused) {
        if (paused) input.LetGoOfEverything();
    });
}

InputSystem::~InputSystem() {
    // Also empties the queue, so a later InputSystem does not begin with old keys or touches.
    input = {};
}

void InputSystem::ReportTouch(int id, TouchPhase phase, Vec2 position) {
    input.waiting.emplace_back(TouchReport{id, phase, position});
}

void InputSystem::ReportKey(Key key, bool down) {
    // None would otherwise occupy bit 0 like a real key.
    if (key != Key::None) input.waiting.emplace_back(KeyReport{key, down});
}

void InputSystem::ReportText(const std::string& utf8) {
    input.waiting.emplace_back(TextReport{utf8});
}

void InputSystem::ReportWheel(float notches) {
    input.waiting.emplace_back(WheelReport{notches});
}

// The span looks into the live list, so it must not be kept beyond the frame: the next BeginFrame
// erases and adds elements.
std::span<const Touch> Input::Touches() {
    return input.touches;
}

Vec2 Input::PointerPosition() {
    return input.pointerPosition;
}

bool Input::PointerPressed() {
    const Touch* touch = input.PointerTouch();
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    const Touch* touch = input.PointerTouch();
    return touch && !IsOver(touch->phase);
}

// True for a canceled touch as well as for one that ended normally.
bool Input::PointerReleased() {
    const Touch* touch = input.PointerTouch();
    return touch && IsOver(touch->phase);
}

bool Input::KeyPressed(Key key) {
    return input.pressed[BitOf(key)];
}

bool Input::KeyHeld(Key key) {
    return input.held[BitOf(key)];
}

bool Input::KeyReleased(Key key) {
    return input.released[BitOf(key)];
}

const std::string& Input::TypedText() {
    return input.typed;
}

float Input::Wheel() {
    return input.wheel;
}

}  // namespace engine
