#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class Orientation { Portrait, Landscape };

/// What goes to the share sheet. Any field may be empty.
struct ShareRequest {
    std::string subject;
    std::string text;
    std::filesystem::path picture;
};

/// What the host application does for the module. A callback left empty does nothing.
struct HostCallbacks {
    std::function<void()> quit;
    std::function<void()> exitApplication;
    std::function<void()> vibrate;
    std::function<void(const ShareRequest&)> share;
    std::function<void(const std::string&)> openUrl;
    std::function<void(const std::string&)> copyToClipboard;
    std::function<void(bool)> keepAwake;
    std::function<void(Orientation)> setOrientation;
    std::function<void(int)> setTargetFrameRate;
};

struct DeviceOptions {
    /// Made if it is missing.
    std::filesystem::path dataFolder;
    /// The built-in resources.
    std::filesystem::path resourceFolder;
    /// See Device::Option.
    std::map<std::string, std::string, std::less<>> options;
    HostCallbacks host;
};

/// Makes Device, Settings, Credentials and Resources work for as long as it lives.
class DeviceSystem : public Tracked {
public:
    explicit DeviceSystem(DeviceOptions options);
    ~DeviceSystem() override;
};

/// The phone, as the host application offers it.
namespace Device {

/// Hands control back to the host: the module's one way of saying that the player is done.
void QuitToHost();
/// Ends the application without the host's quit call.
void ExitApplication();
void Vibrate();
void Share(const ShareRequest& request);
/// Only http, https and mailto addresses; any other is logged and refused.
void OpenUrl(const std::string& url);
void CopyToClipboard(const std::string& text);
void SetKeepAwake(bool awake);
/// Also turns the logical screen at once.
void SetOrientation(Orientation orientation);
void SetTargetFrameRate(int framesPerSecond);

const std::filesystem::path& DataFolder();
/// Made once for each data folder and kept there.
const std::string& UniqueId();
/// A setting that the host gave the module when it created it, such as the address of a service.
std::string Option(std::string_view name, std::string_view fallback = {});

/// Whether the device has a network. While it has none, every request and connection fails.
bool IsReachable();
void SetReachable(bool reachable);
inline Event<bool> ReachabilityChanged;

/// Real seconds that the network clients add to each round trip, to try a poor connection.
double AddedLatency();
void SetAddedLatency(double seconds);

}  // namespace Device
}  // namespace engine
