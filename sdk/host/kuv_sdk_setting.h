#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KUVSDK {

/// The developer's switches. A release has them all off.
struct KUVSDKSetting {
    enum class Battle { Async, OneVsOne };

    struct GameData {
        std::string SceneName;
        std::string AssetBundleURL;
    };

    /// The bridge starts no session; a user picker does.
    bool Debug = false;
    /// The bridge configures itself from the text resource "GameConfig", changed by the fields below.
    bool NativeInterfaceDebug = false;
    bool IsLandscape = false;
    Battle BattleType = Battle::Async;
    std::string BattleId;
    std::vector<GameData> GameDataList;
    int SceneIndex = 0;
    bool ShowLog = false;

    /// Reads the text resource "KUVSDKSetting". A module option such as "KUVSDKSetting.Debug", whose value
    /// is JSON, takes the place of one field.
    static KUVSDKSetting Load();

    // Of the selected game; empty when `SceneIndex` selects none.
    std::string AssetBundleURL() const { return Selected().AssetBundleURL; }
    std::string GetScene() const { return Selected().SceneName; }
    /// Empty when no game has that scene.
    std::string GetAssetBundleURL(std::string_view sceneName) const;

private:
    GameData Selected() const;
};

}  // namespace KUVSDK
