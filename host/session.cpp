/*
 * Takes the module from its creation to its end, turning frames into calls on its C interface. The
 * constructor creates the module, sends it the configuration and runs undrawn frames until the
 * scene changes; from then on RunFrame and StayAway drive it. They take their time from PassTime,
 * which paces and pumps a window, or steps the clock of a headless run. The module answers through
 * callbacks that set flags, act on the display or call the hooks, so an end takes effect at the
 * next IsOver check.
 */
#include "host/session.h"

#include <exception>
#include <optional>
#include <random>
#include <utility>

#include <fmt/core.h>

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/render/render_system.h"
#include "engine/runtime/built_resources.h"
#include "host/configuration.h"
#include "host/errors.h"
#include "host/games.h"
#include "sdk/host/kuv_native_interface.h"

namespace host {
namespace {

/// How long a configuration may take to start its game while the bridge reports no progress in loading
/// bundles: however many bundles there are, the host waits for as long as their loading moves on.
constexpr int kMostStartFramesWithoutProgress = 180;

Session& SessionOf(void* user) {
    return *static_cast<Session*>(user);
}

}  // namespace

// The seed and the display are initialised from options_, because the parameter has already been
// moved from. A seed that the options give is kept even if it is 0; without one the random device
// chooses.
Session::Session(Options options, SessionHooks hooks)
    : options_(std::move(options)),
      hooks_(std::move(hooks)),
      seed_(options_.seed ? *options_.seed : std::random_device()()),
      display_(options_.headless, fmt::format("Movra: {}", GameNamed(options_.game).title)) {
    const std::string configuration = ConfigurationText(options_, hooks_.startUtc);
    CreateModule();
    StartGame(configuration);
}

Session::~Session() = default;

// A C function pointer cannot carry captures, so each function finds its session through user.
// Quitting only raises a flag and reports it, because the module is still running further up the
// stack.
MovraCallbacks Session::Callbacks() {
    return {
        .user = this,
        .quitMovra =
            [](void* user) {
                SessionOf(user).hasQuit_ = true;
                SessionOf(user).Report("quit");
            },
        .exitApplication =
            [](void* user) {
                SessionOf(user).hasQuit_ = true;
                SessionOf(user).Report("exit");
            },
        .vibrate = [](void* user) { SessionOf(user).Report("vibrate"); },
        .share =
            [](void* user, const char* subject, const char* text, const char* picture) {
                SessionOf(user).Report("share", fmt::format("{} | {} | {}", subject, text, picture));
            },
        .openUrl = [](void* user, const char* url) { SessionOf(user).Report("open-url", url); },
        .copyToClipboard =
            [](void* user, const char* text) {
                SessionOf(user).display_.CopyToClipboard(text);
                SessionOf(user).Report("clipboard", text);
            },
        .keepAwake =
            [](void* user, bool awake) {
                SessionOf(user).display_.SetKeepAwake(awake);
                SessionOf(user).Report("keep-awake", awake ? "on" : "off");
            },
        .setOrientation =
            [](void* user, bool landscape) {
                SessionOf(user).display_.Resize(engine::Screen::PixelSize());
                SessionOf(user).Report("orientation", landscape ? "landscape" : "portrait");
            },
        .setTargetFrameRate = [](void* user,
                                 int rate) { SessionOf(user).Report("frame-rate", std::to_string(rate)); },
        .prepareDrawing = [](void* user) { SessionOf(user).PrepareDrawing(); },
        .log =
            [](void* user, MovraLogLevel level, const char* line) {
                if (const auto& onLog = SessionOf(user).hooks_.onLog) onLog(level, line);
            },
    };
}

void Session::Report(std::string name, std::string argument) const {
    if (hooks_.onHostCall) hooks_.onHostCall({std::move(name), std::move(argument)});
}

void Session::CreateModule() {
    const std::filesystem::path dataFolder = options_.DataFolder();
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        throw StartError(fmt::format("Cannot make '{}' ({}); give another folder with --data",
                                     dataFolder.string(), error.message()));
    }

    const std::filesystem::path resourceFolder = engine::BuiltResourceFolder();
    const auto optionValues = ModuleOptions(options_);
    std::vector<MovraOption> moduleOptions;
    // These options are bare pointers into the strings of optionValues. The entries are taken by
    // reference, since a copy would die with each turn of the loop, and optionValues has to
    // outlive the call to MovraCreate.
    for (const auto& [name, value] : optionValues) moduleOptions.push_back({name.c_str(), value.c_str()});
    const MovraSetup setup{
        .dataFolder = dataFolder.c_str(),
        .resourceFolder = resourceFolder.c_str(),
        .options = moduleOptions.data(),
        .optionCount = static_cast<int>(moduleOptions.size()),
        .width = options_.size.x,
        .height = options_.size.y,
        .seed = seed_,
        .audible = !options_.headless,
        .steppedClock = options_.headless,
        .steppedStartUtcMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(hooks_.startUtc.time_since_epoch()).count(),
        .callbacks = Callbacks(),
    };
    module_.reset(MovraCreate(&setup));
    if (!module_) throw StartError("The module could not be created; run with --verbose to see why");
}

void Session::StartGame(const std::string& configuration) {
    const int startScene = engine::Scene::Serial();
    int framesWithoutProgress = 0;
    std::optional<float> lastProgress;
    const engine::Ref<KUVSDK::KUVNativeInterface> bridge = KUVSDK::KUVNativeInterface::Instance;
    if (bridge) {
        // Only a changed value counts as progress: reports of 0.4, 0.4 and 0.5 reset the count at
        // the first 0.4 and at 0.5. The first report always counts, as lastProgress is still
        // empty.
        bridge->loadingPregresss.Listen(*this, [&](float progress) {
            if (progress != lastProgress) framesWithoutProgress = 0;
            lastProgress = progress;
        });
    }
    // The listener refers to locals of this function, so it has to be removed before they go, on
    // the early exits as well.
    const auto stopListening = [&] {
        if (bridge) bridge->loadingPregresss.Remove(*this);
    };

    MovraSendMessage(Module(), MOVRA_BRIDGE_OBJECT, "SetGameConfig", configuration.c_str());
    while (engine::Scene::Serial() == startScene) {
        // The count is compared before it is raised, so the values 0 to 179 each let a frame run
        // and 180 throws. A quit during the start is a failure too, and is tested ahead of IsOver,
        // which could otherwise return as if nothing were wrong. A closed window or an ended clock
        // does return quietly.
        if (framesWithoutProgress++ == kMostStartFramesWithoutProgress || hasQuit_) {
            stopListening();
            throw StartError(
                "The configuration started no game; check its SceneName and AssetBundleURL, and that the "
                "game is built");
        }
        if (IsOver()) return stopListening();
        PassTime();
        MovraRunFrame(Module(), /*draw=*/false);
    }
    stopListening();
    // Reopen comes through here again, and measuring_ keeps the listeners from being added twice.
    if (!options_.statsFile.empty() && !measuring_) MeasureDrawing();
    pacer_.Restart();
    RunFrame();
    // Making the window is no reason to hurry the game's first frames.
    pacer_.Restart();
}

void Session::Reopen() {
    // Without this, the first check in StartGame would take the earlier quit for a failed start.
    hasQuit_ = false;
    StartGame(ConfigurationText(options_, engine::Time::UtcNow()));
}

void Session::MeasureDrawing() {
    measuring_ = true;
    // These listen after the engine's own systems, so they enclose the drawing.
    engine::Loop::Presentation.Listen(*this, [this] { stats_.BeginDrawing(); });
    engine::Loop::Draw.Listen(*this, [this] {
        display_.Finish();
        stats_.EndDrawing(MovraDrawCalls(Module()));
    });
}

void Session::PrepareDrawing() {
    if (isDrawing_) {
        // Nothing may be thrown through the module: the frame's end throws it.
        try {
            display_.Prepare(engine::Screen::PixelSize());
        } catch (const StartError&) {
            drawingFailure_ = std::current_exception();
        }
        return;
    }
    // Otherwise only a screenshot that a game takes in a headless run finds no context.
    engine::Log::Guard([this] { display_.Prepare(engine::Screen::PixelSize()); });
}

// With a window, a frame that is late still runs but is not drawn. A headless frame is drawn only
// when drawing is being measured.
bool Session::PassTime() {
    if (!options_.headless) {
        const bool onTime = pacer_.AwaitFrame();
        PumpWindowEvents(Module(), window_);
        return onTime;
    }
    // A hook that returns false does not cut this step short: the clock still advances and
    // settles, and the callers see the end at their next IsOver check.
    if (hooks_.onClockStep && !hooks_.onClockStep()) ended_ = true;
    MovraAdvanceClock(Module(), engine::Time::kFrameSeconds);
    MovraSettle(Module());
    return measuring_;
}

void Session::RunFrame() {
    if (IsOver()) return;
    const bool draw = PassTime();
    // PassTime has just pumped the events, so this sees a window minimised a moment ago. Zero
    // frames means staying away for exactly as long as it remains minimised.
    if (window_.minimised) return StayAway(0);

    if (measuring_) stats_.BeginFrame();
    // The module has the display made ready when it is about to draw, so that it can start preparing its
    // first drawing's pictures before that.
    isDrawing_ = draw;
    MovraRunFrame(Module(), draw);
    isDrawing_ = false;
    if (measuring_) stats_.EndFrame();
    // The exchange empties the field before throwing, so that a caller who catches the failure
    // does not meet it again on the next frame.
    if (drawingFailure_) std::rethrow_exception(std::exchange(drawingFailure_, nullptr));
    if (!draw) return;
    display_.Prepare(engine::Screen::PixelSize());
    display_.Present();
}

// Time passes here without MovraRunFrame. With frames at 3, PassTime runs three times between
// pause and resume, and longer if the window is minimised by then; PassTime must go on being
// called, as it pumps the event that restores the window.
void Session::StayAway(int frames) {
    if (IsOver()) return;
    MovraPause(Module());
    for (int frame = 0; (frame < frames || window_.minimised) && !IsOver(); ++frame) PassTime();
    MovraResume(Module());
}

bool Session::SaveScreenshot(const std::filesystem::path& file) {
    // As for a drawn frame, the module has the display made ready when it needs it.
    isDrawing_ = true;
    const bool saved = engine::SaveScreenshot(file);
    isDrawing_ = false;
    if (drawingFailure_) std::rethrow_exception(std::exchange(drawingFailure_, nullptr));
    return saved;
}

}  // namespace host
