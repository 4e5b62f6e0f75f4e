/*
 * Joins a C host to the C++ engine. Calls from the host go through the one MovraModule into its
 * runtime, or straight into static engine services such as Screen and Scene, and the engine's
 * requests come back through the host's callbacks. MovraCreate comes first, and functions that use
 * their module expect it to be non-null, except MovraDestroy. Creation, messages and frames run
 * inside Log::Guard, whose result tells MovraCreate whether the start succeeded.
 */
#include "module/movra.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/device/screen.h"
#include "engine/runtime/runtime.h"
#include "module/games.h"
#include "sdk/scene/sdk_scene.h"

using namespace engine;

namespace {

// Set only once a start has succeeded and cleared after the module is deleted, so a failed
// MovraCreate can be tried again. It is a plain bool because the host calls everything on one
// thread.
bool moduleExists = false;

const char* OrEmpty(const char* text) {
    return text ? text : "";
}

// `Parameters` comes from the callback's type and `Args` from the values passed, so a value may
// convert to the parameter that it fills. Null callbacks are skipped here, which spares the
// lambdas below a check of their own.
template <class... Parameters, class... Args>
void Call(void (*callback)(void*, Parameters...), void* user, Args... args) {
    if (callback) callback(user, args...);
}

/// `host` must outlive the result.
HostCallbacks Forward(const MovraCallbacks& host) {
    return {
        .quit = [&host] { Call(host.quitMovra, host.user); },
        .exitApplication = [&host] { Call(host.exitApplication, host.user); },
        .vibrate = [&host] { Call(host.vibrate, host.user); },
        .share =
            [&host](const ShareRequest& request) {
                // The pointers last only as long as the request's strings, so the host has to copy
                // what it wants to keep.
                Call(host.share, host.user, request.subject.c_str(), request.text.c_str(),
                     request.picture.c_str());
            },
        .openUrl = [&host](const std::string& url) { Call(host.openUrl, host.user, url.c_str()); },
        .copyToClipboard =
            [&host](const std::string& text) { Call(host.copyToClipboard, host.user, text.c_str()); },
        .keepAwake = [&host](bool awake) { Call(host.keepAwake, host.user, awake); },
        .setOrientation =
            [&host](Orientation orientation) {
                Call(host.setOrientation, host.user, orientation == Orientation::Landscape);
            },
        .setTargetFrameRate = [&host](int rate) { Call(host.setTargetFrameRate, host.user, rate); },
    };
}

std::unique_ptr<Log::Listener> ForwardLog(const MovraCallbacks& host) {
    // The cast below needs both enums to number their levels alike. kMovraException is 3, so a
    // level inserted before it on one side only stops the build.
    static_assert(static_cast<int>(Log::Level::Exception) == kMovraException);
    if (!host.log) return nullptr;
    return std::make_unique<Log::Listener>([&host](Log::Level level, const std::string& line) {
        host.log(host.user, static_cast<MovraLogLevel>(level), Log::WithoutTags(line).c_str());
    });
}

RuntimeOptions OptionsOf(const MovraSetup& setup, const MovraCallbacks& host) {
    DeviceOptions device{
        .dataFolder = setup.dataFolder, .resourceFolder = setup.resourceFolder, .host = Forward(host)};
    // Null `options` with a count of 0 make an empty span. When a name occurs twice, the later
    // value replaces the earlier one.
    for (const MovraOption& option : std::span(setup.options, static_cast<size_t>(setup.optionCount))) {
        device.options[OrEmpty(option.name)] = OrEmpty(option.value);
    }
    return {.device = std::move(device), .seed = setup.seed, .audible = setup.audible};
}

TouchPhase PhaseOf(MovraTouchPhase phase) {
    switch (phase) {
        case kMovraTouchBegan: return TouchPhase::Began;
        case kMovraTouchMoved: return TouchPhase::Moved;
        case kMovraTouchEnded: return TouchPhase::Ended;
        case kMovraTouchCanceled: break;
    }
    // A number outside the enum, which C lets a host pass, also ends up here and cancels the
    // touch.
    return TouchPhase::Canceled;
}

}  // namespace

/// The engine, and what connects it to one host.
struct MovraModule : Tracked {
    // Forward and ForwardLog get the member `host`, not `setup.callbacks`, because their lambdas
    // keep a reference and the host may drop its setup once MovraCreate returns. The cast gives
    // both branches of the clock choice a common type, so the runtime gets a reference to a member
    // and not to a copy.
    explicit MovraModule(const MovraSetup& setup)
        : host(setup.callbacks),
          log(ForwardLog(host)),
          steppedClock(UtcTime(std::chrono::milliseconds(setup.steppedStartUtcMs))),
          runtime(setup.steppedClock ? static_cast<const Clock&>(steppedClock) : systemClock,
                  OptionsOf(setup, host)) {
        RenderSystem::AboutToDraw.Listen(*this, [this] { Call(host.prepareDrawing, host.user); });
        Screen::SetWindow({setup.width, setup.height});
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The callbacks, the log and both clocks therefore exist before the runtime that uses
    // them, and outlast it.
    const MovraCallbacks host;
    const std::unique_ptr<Log::Listener> log;
    SystemClock systemClock;
    SteppedClock steppedClock;
    Runtime runtime;
    bool paused = false;
};

MovraModule* MovraCreate(const MovraSetup* setup) {
    if (moduleExists || !setup || !setup->dataFolder || !setup->resourceFolder) return nullptr;
    std::unique_ptr<MovraModule> module;
    // If this comes out false, the unique_ptr deletes whatever was built as the function returns,
    // and the host gets null.
    const bool started = Log::Guard([&] {
        module = std::make_unique<MovraModule>(*setup);
        movra::RegisterEverything();
        Scene::Load(KUVSDK::kStartSceneName);
        // One frame loads the scene and the next starts the bridge, which can then take a message.
        module->runtime.GetLoop().RunFrame(false);
        module->runtime.GetLoop().RunFrame(false);
    });
    moduleExists = started;
    return started ? module.release() : nullptr;
}

void MovraDestroy(MovraModule* module) {
    if (!module) return;
    delete module;
    moduleExists = false;
}

bool MovraSendMessage(MovraModule*, const char* object, const char* method, const char* argument) {
    bool delivered = false;
    // `delivered` stays false if the guarded call does not run to its end.
    Log::Guard([&] { delivered = Scene::SendMessage(OrEmpty(object), OrEmpty(method), OrEmpty(argument)); });
    return delivered;
}

void MovraRunFrame(MovraModule* module, bool draw) {
    if (!module->paused) Log::Guard([&] { module->runtime.GetLoop().RunFrame(draw); });
}

void MovraPause(MovraModule* module) {
    module->paused = true;
    module->runtime.GetLoop().SetPaused(true);
}

void MovraResume(MovraModule* module) {
    module->paused = false;
    module->runtime.GetLoop().SetPaused(false);
}

void MovraResize(MovraModule*, int width, int height, const int* safeInsets) {
    const glm::ivec4 insets =
        safeInsets ? glm::ivec4{safeInsets[0], safeInsets[1], safeInsets[2], safeInsets[3]} : glm::ivec4{0};
    Screen::SetWindow({width, height}, insets);
}

void MovraSetReachable(MovraModule*, bool reachable) {
    Device::SetReachable(reachable);
}

void MovraTouch(MovraModule* module, int id, MovraTouchPhase phase, float x, float y) {
    // The host measures y from the top and the engine from the bottom, hence the flip. With a
    // Screen::Size of 1000 by 2000, the point (0.5, 0.25) becomes (500, 1500).
    module->runtime.GetInput().ReportTouch(id, PhaseOf(phase), Vec2{x, 1 - y} * Screen::Size());
}

bool MovraKey(MovraModule* module, const char* name, bool down) {
    const std::optional<Key> key = KeyNamed(OrEmpty(name));
    // An unknown name reports nothing, so the host can handle that key itself.
    if (key) module->runtime.GetInput().ReportKey(*key, down);
    return key.has_value();
}

void MovraText(MovraModule* module, const char* text) {
    module->runtime.GetInput().ReportText(OrEmpty(text));
}

void MovraWheel(MovraModule* module, float notches) {
    module->runtime.GetInput().ReportWheel(notches);
}

void MovraSettle(MovraModule* module) {
    module->runtime.GetLoop().Settle();
}

void MovraAdvanceClock(MovraModule* module, double seconds) {
    // Moves the runtime's time only if the setup asked for the stepped clock; otherwise the
    // runtime reads `systemClock`.
    module->steppedClock.Advance(seconds);
}

int MovraDrawCalls(MovraModule* module) {
    return module->runtime.GetRenderer().DrawCalls();
}
