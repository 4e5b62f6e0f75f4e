/*
 * Builds the developer's settings from a JSON text resource, with device options laid over it
 * field by field, and answers lookups in the resulting list of games. Load returns a fresh value
 * each time, so later changes to the options don't reach a copy already taken.
 */
#include "sdk/host/kuv_sdk_setting.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/device/resources.h"
#include "sdk/data/json_view.h"

namespace KUVSDK {

KUVSDKSetting KUVSDKSetting::Load() {
    const JsonView asset = JsonView::Parse(engine::Resources::ReadText("KUVSDKSetting").value_or(""));
    // An empty option means "not given" and the resource's value is used. An option replaces its
    // field whole: one for GameDataList discards the entire list from the resource.
    const auto field = [&asset](const std::string& name) {
        const std::string option = engine::Device::Option("KUVSDKSetting." + name);
        return option.empty() ? asset[name] : JsonView::Parse(option);
    };

    KUVSDKSetting setting;
    setting.Debug = field("Debug").Flag();
    setting.NativeInterfaceDebug = field("NativeInterfaceDebug").Flag();
    setting.IsLandscape = field("IsLandscape").Flag();
    // Any number other than 0 selects OneVsOne.
    setting.BattleType = field("BattleType").Int() == 0 ? Battle::Async : Battle::OneVsOne;
    setting.BattleId = field("BattleId").Text();
    for (const JsonView& game : field("GameDataList").Items()) {
        setting.GameDataList.push_back({game["SceneName"].Text(), game["AssetBundleURL"].Text()});
    }
    setting.SceneIndex = field("SceneIndex").Int();
    setting.ShowLog = field("ShowLog").Flag();
    return setting;
}

std::string KUVSDKSetting::GetAssetBundleURL(std::string_view sceneName) const {
    // The match is exact, and the first of several games with the same scene wins.
    const auto game = std::ranges::find(GameDataList, sceneName, &GameData::SceneName);
    return game == GameDataList.end() ? std::string() : game->AssetBundleURL;
}

KUVSDKSetting::GameData KUVSDKSetting::Selected() const {
    // With two games, indexes 0 and 1 are valid; -1 or 2 gives a game with empty strings.
    return SceneIndex >= 0 && SceneIndex < std::ssize(GameDataList) ? GameDataList[SceneIndex] : GameData{};
}

}  // namespace KUVSDK
