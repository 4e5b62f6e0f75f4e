/*
 * Turns a JSON configuration from the host into a running game. A message reaches OnMessage and
 * goes to SetGameConfig, which parses and checks the text, stores it in kUVGameConfig and then
 * either loads the scene at once or first mounts every file of a bundle folder in a routine.
 * LoadScene registers OnSceneLoaded, which reads the stored configuration again to choose the
 * session to start. The bundle routine and OnFrame share assetBundle, from and to: the routine
 * writes them and OnFrame turns them into progress events.
 */
#include "sdk/host/kuv_native_interface.h"

#include "engine/core/scene.h"
#include "engine/core/scene_by_game.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/device/device.h"
#include "engine/device/resources.h"
#include "sdk/data/text.h"
#include "sdk/host/kuv_constants.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {
namespace {

namespace Log = engine::Log;

// Only the regular files directly in the folder, in whatever order the file system gives them. A
// folder that can't be opened yields an empty list.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    return files;
}

}  // namespace

// The newest object wins: an earlier one is destroyed before Instance moves on. It has to survive
// scene loads because OnSceneLoaded runs on it after the new scene is in.
void KUVNativeInterface::OnCreate() {
    if (Instance) Instance->GetObject().Destroy();
    Instance = this;
    GetObject().KeepAcrossScenes();
    // Not left to the start step, because the host's message may come before the first frame.
    sdkSetting = KUVSDKSetting::Load();
}

void KUVNativeInterface::OnStart() {
    engine::Device::SetKeepAwake(true);
    // A missing resource becomes an empty string and takes the same path, with the same checks, as
    // a message from the host.
    if (sdkSetting.NativeInterfaceDebug)
        SetGameConfig(engine::Resources::ReadText("GameConfig").value_or(""));
}

void KUVNativeInterface::OnFrame() {
    // Maps the progress of one file onto its share of the whole bar. With from 0.25, to 0.5 and
    // progress 1, listeners get 0.5. Once isDone is set, nothing more is raised for that request.
    if (assetBundle && !assetBundle->isDone)
        loadingPregresss.Raise(engine::Lerp(from, to, assetBundle->progress));
}

bool KUVNativeInterface::OnMessage(std::string_view method, const std::string& argument) {
    if (method == "SetGameConfig") {
        SetGameConfig(argument);
    } else if (method == "UnloadAssetBundle") {
        UnloadAssetBundle();
    } else {
        // False tells the caller that the method name is not one of ours; a configuration that was
        // refused still returns true.
        return false;
    }
    return true;
}

void KUVNativeInterface::SetGameConfig(const std::string& gameConfig) {
    std::optional<KUVGameConfig> parsed = KUVGameConfig::Parse(gameConfig);
    // The token is given to the log before the first line that could contain it. The raw text is
    // logged even when parsing failed, so its member is masked separately.
    if (parsed) Log::HideSecret(parsed->AuthToken);
    Log::Info("Enter kUVGameConfig==> {}", WithMemberMasked(gameConfig, "AuthToken"));
    if (!parsed) {
        // Tells an encoding fault apart from a text of the wrong shape. Offsets count from 0 and
        // the message counts from 1, so a fault at offset 0 is reported as byte 1.
        if (const auto fault = engine::FindUtf8Fault(gameConfig)) {
            Log::Error("The game configuration is not valid UTF-8: byte {} (line {}) {}", fault->offset + 1,
                       engine::LineOfOffset(gameConfig, fault->offset), fault->Description());
        } else {
            Log::Error("The game configuration is not a JSON object");
        }
        return;
    }

    // Measured first, because KeepWithinLimits may shorten the name in place; the comparison below
    // is how a cut is noticed.
    const size_t nameBytes = parsed->Profile.name.size();
    if (const auto problem = parsed->KeepWithinLimits()) {
        Log::Error("The game configuration was refused: {}", *problem);
        return;
    }
    if (parsed->Profile.name.size() < nameBytes) {
        Log::Warning("The profile's name has {} bytes; it is shortened to {}", nameBytes,
                     parsed->Profile.name.size());
    }

    // Reached only after all checks, so a refused configuration leaves the previous one, and any
    // loading under way, untouched. The developer's values must go in before the orientation,
    // scene and bundle folder are read below.
    kUVGameConfig = std::move(*parsed);
    if (sdkSetting.NativeInterfaceDebug) ApplyDeveloperSetting();
    SetOrientation(kUVGameConfig.Landscape);

    // A newer configuration cancels the loading of an older one. The stopped routine can no longer
    // finish its request, so it is marked done here; otherwise OnFrame would go on raising its
    // progress.
    bundleLoading_.Stop();
    if (assetBundle) assetBundle->isDone = true;
    // A value of nothing but blanks counts as no bundle folder.
    if (Trimmed(kUVGameConfig.AssetBundleURL).empty()) {
        LoadScene(kUVGameConfig.SceneName);
    } else {
        bundleLoading_ = Run(LoadBundlesThenScene(kUVGameConfig.AssetBundleURL, kUVGameConfig.SceneName));
    }
}

// Overwrites only these fields; the rest stay as the configuration text gave them. When no game is
// selected, scene and bundle folder both become empty.
void KUVNativeInterface::ApplyDeveloperSetting() {
    kUVGameConfig.ContestId = sdkSetting.BattleId;
    kUVGameConfig.Landscape = sdkSetting.IsLandscape;
    kUVGameConfig.SceneName = sdkSetting.GetScene();
    kUVGameConfig.AssetBundleURL = sdkSetting.AssetBundleURL();
    kUVGameConfig.IsInDebugMode = sdkSetting.Debug;
    kUVGameConfig.ContestType = sdkSetting.BattleType == KUVSDKSetting::Battle::OneVsOne
                                    ? KUVConstants::BattleTypeOneVsOneBattle
                                    : KUVConstants::BattleTypeAsyncBattle;
}

void KUVNativeInterface::UnloadAssetBundle() {
    // The exchange clears the flag as it reads it, so a second call does nothing, and a bundle
    // that failed to mount is never unmounted.
    if (assetBundle && std::exchange(assetBundle->isMounted, false))
        engine::Resources::UnmountBundle(assetBundle->file);
}

// Takes the configuration as it is, without the checks or the developer's values of SetGameConfig,
// and mounts no bundles. OnSceneLoaded still picks the session by SceneName.
void KUVNativeInterface::RematchLoadScene(KUVGameConfig config) {
    kUVGameConfig = std::move(config);
    LoadScene(kUVGameConfig.GameName);
}

void KUVNativeInterface::SetOrientation(bool setLandscape) {
    engine::Device::SetOrientation(setLandscape ? engine::Orientation::Landscape
                                                : engine::Orientation::Portrait);
}

// Both parameters are taken by value because the routine outlives the call: references into
// kUVGameConfig could change while it waits for a frame.
engine::Routine KUVNativeInterface::LoadBundlesThenScene(std::filesystem::path folder,
                                                         std::string sceneName) {
    std::error_code error;
    // The overload with an error code gives false for a missing or unreadable path instead of
    // throwing.
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Error("Assetbundle Doesnot exit. Path ::{}", folder.string());
        engine::Device::ExitApplication();
        co_return;
    }

    const std::vector<std::filesystem::path> files = FilesIn(folder);
    const auto count = static_cast<float>(files.size());
    // An empty folder skips the loop, so nothing is divided by zero and the scene loads straight
    // away. Of four files, the second covers 0.25 to 0.5.
    for (size_t i = 0; i < files.size(); ++i) {
        from = static_cast<float>(i) / count;
        to = static_cast<float>(i + 1) / count;
        assetBundle = BundleRequest{files[i]};
        // The wait lets OnFrame report the start of this file's share before mounting. The second
        // wait lets it report the end, which is why isDone is set only after it.
        co_await engine::NextFrame();
        assetBundle->isMounted = engine::Resources::MountBundle(files[i]);
        assetBundle->progress = 1;
        co_await engine::NextFrame();
        assetBundle->isDone = true;
    }
    LoadScene(sceneName);
}

void KUVNativeInterface::LoadScene(const std::string& sceneName) {
    // One handler at most, and none after a failed load: a second one would start a second session.
    engine::Scene::Loaded.Remove(*this);
    if (engine::Scene::LoadBeside(kUVGameConfig.GameName, sceneName))
        engine::Scene::Loaded.Listen(*this, &KUVNativeInterface::OnSceneLoaded);
}

void KUVNativeInterface::OnSceneLoaded() {
    // Removed first, so one load starts one session at most.
    engine::Scene::Loaded.Remove(*this);
    // The last game may have been left frozen behind a popup, or in slow motion.
    engine::Time::SetScale(1);
    // "Ludo" is tested before "Chess", so a name with both goes to Ludo. A matching scene whose
    // hand-over is unset starts nothing; it does not fall through to the tournament session.
    if (Contains(kUVGameConfig.SceneName, "Ludo")) {
        if (ludoHandOver) ludoHandOver(kUVGameConfig);
    } else if (Contains(kUVGameConfig.SceneName, "Chess")) {
        if (chessHandOver) chessHandOver(kUVGameConfig);
    } else if (!sdkSetting.Debug && KUVManager::Instance && !KUVManager::Instance->waitsForOwnSession) {
        KUVManager::Instance->CreateSession(kUVGameConfig);
    }
}

}  // namespace KUVSDK
