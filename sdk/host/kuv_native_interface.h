#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "sdk/host/kuv_game_config.h"
#include "sdk/host/kuv_sdk_setting.h"

namespace KUVSDK {

/// The module's entry: takes the host's configuration, loads the game's scene and hands the configuration
/// to that game's session. It outlives scene loads; a newer one replaces it.
class KUVNativeInterface : public engine::Component {
public:
    /// The host addresses its messages to the object of this name.
    static constexpr const char* kObjectName = "KUVNativeInterface";
    static inline engine::Ref<KUVNativeInterface> Instance;

    /// The games that have a session of their own. A scene whose name contains "Ludo", or else "Chess",
    /// gets its configuration through these; any other starts a tournament session.
    using HandOver = std::function<void(const KUVGameConfig&)>;
    static inline HandOver ludoHandOver;
    static inline HandOver chessHandOver;

    KUVGameConfig kUVGameConfig;
    /// 0..1 while bundles load.
    engine::Event<float> loadingPregresss;
    KUVSDKSetting sdkSetting;

    void SetGameConfig(const std::string& gameConfig);
    /// Takes away the bundle that was loaded last.
    void UnloadAssetBundle();
    /// Loads the scene named by `GameName` for another attempt.
    void RematchLoadScene(KUVGameConfig config);
    static void SetOrientation(bool setLandscape);

private:
    struct BundleRequest {
        std::filesystem::path file;
        float progress = 0;
        bool isDone = false;
        bool isMounted = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool OnMessage(std::string_view method, const std::string& argument) override;

    void ApplyDeveloperSetting();
    engine::Routine LoadBundlesThenScene(std::filesystem::path folder, std::string sceneName);
    void LoadScene(const std::string& sceneName);
    void OnSceneLoaded();

    std::optional<BundleRequest> assetBundle;
    /// The share of the progress bar that the present file covers.
    float from = 0;
    float to = 0;
    engine::Job bundleLoading_;
};

}  // namespace KUVSDK
