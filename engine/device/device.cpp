/*
 * Stands between the game and the host application. DeviceSystem fills one file-wide State and
 * opens settings and resources; the Device functions then read that state or pass calls on to the
 * host's callbacks. Without a DeviceSystem the state holds its defaults, so host calls do nothing
 * and the data folder is an empty path.
 */
#include "engine/device/device.h"

#include <random>

#include <strings.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/device/files.h"
#include "engine/device/internal/lifecycle.h"
#include "engine/device/settings.h"

namespace engine {
namespace {

constexpr size_t kUniqueIdDigits = 32;

/// All that one DeviceSystem leaves behind when it ends.
struct State {
    DeviceOptions given;
    // Empty until UniqueId is first asked for.
    std::string uniqueId;
    bool reachable = true;
    double addedLatencySeconds = 0;
};

State device;

template <class Callback, class... Args>
void CallHost(const Callback& callback, const Args&... args) {
    // Calling an empty std::function throws, so this test is what lets a host leave callbacks out.
    if (callback) callback(args...);
}

/// Not from the game's chance: two devices that run with one seed are still two devices.
std::string NewUniqueId() {
    std::random_device entropy;
    // Each draw adds 8 hex digits, padded with zeros, so four draws give exactly the 32 that
    // UniqueId checks for.
    std::string id;
    while (id.size() < kUniqueIdDigits) id += fmt::format("{:08x}", entropy());
    return id;
}

bool HasScheme(const std::string& url, std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

DeviceSystem::DeviceSystem(DeviceOptions options) {
    // Replaces the whole state, so the unique id, reachability and added latency also return to
    // their defaults.
    device = {std::move(options)};
    const std::filesystem::path& folder = device.given.dataFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error. After a real one, construction carries on with
    // only the log line.
    if (error) Log::Error("Cannot make the data folder '{}': {}", folder.string(), error.message());

    device_lifecycle::OpenSettings(folder);
    device_lifecycle::OpenResources(device.given.resourceFolder);
    // An app that is away may be killed without further notice.
    Loop::PauseChanged.Listen(*this, [](bool) { Settings::Save(); });
}

DeviceSystem::~DeviceSystem() {
    device_lifecycle::CloseSettings();
    device_lifecycle::CloseResources();
    device_lifecycle::ResetScreen();
    // Cleared last, so that the closing steps above still find the options in place.
    device = {};
}

void Device::QuitToHost() {
    // Saved first, because the host may end the process within the call.
    Settings::Save();
    CallHost(device.given.host.quit);
}

void Device::ExitApplication() {
    Settings::Save();
    CallHost(device.given.host.exitApplication);
}

void Device::Vibrate() {
    CallHost(device.given.host.vibrate);
}

void Device::Share(const ShareRequest& request) {
    CallHost(device.given.host.share, request);
}

void Device::OpenUrl(const std::string& url) {
    if (HasScheme(url, "http://") || HasScheme(url, "https://") || HasScheme(url, "mailto:")) {
        CallHost(device.given.host.openUrl, url);
    } else {
        Log::Warning("Refused to open '{}', which is not a web or mail address", url);
    }
}

void Device::CopyToClipboard(const std::string& text) {
    CallHost(device.given.host.copyToClipboard, text);
}

void Device::SetKeepAwake(bool awake) {
    CallHost(device.given.host.keepAwake, awake);
}

void Device::SetOrientation(Orientation orientation) {
    // Done here and not left to the host, so the logical screen turns even when the callback is
    // empty.
    device_lifecycle::TurnScreen(orientation);
    CallHost(device.given.host.setOrientation, orientation);
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    CallHost(device.given.host.setTargetFrameRate, framesPerSecond);
}

const std::filesystem::path& Device::DataFolder() {
    return device.given.dataFolder;
}

const std::string& Device::UniqueId() {
    if (device.uniqueId.empty()) {
        const std::filesystem::path file = DataFolder() / "device-id";
        device.uniqueId = Files::Read(file).value_or("");
        // A missing file reads as "" and a truncated one has the wrong length, so both lead to a
        // new id. If writing it fails, the id still holds until this DeviceSystem ends, but the
        // next one will make another.
        if (device.uniqueId.size() != kUniqueIdDigits) {
            device.uniqueId = NewUniqueId();
            Files::Replace(file, device.uniqueId);
        }
    }
    return device.uniqueId;
}

std::string Device::Option(std::string_view name, std::string_view fallback) {
    const auto found = device.given.options.find(name);
    return found == device.given.options.end() ? std::string(fallback) : found->second;
}

bool Device::IsReachable() {
    return device.reachable;
}

void Device::SetReachable(bool reachable) {
    // The new value is stored before the event is raised, so listeners that call IsReachable see
    // it. Setting the same value again raises nothing.
    if (std::exchange(device.reachable, reachable) != reachable) ReachabilityChanged.Raise(reachable);
}

double Device::AddedLatency() {
    return device.addedLatencySeconds;
}

void Device::SetAddedLatency(double seconds) {
    device.addedLatencySeconds = std::max(seconds, 0.0);
}

}  // namespace engine
