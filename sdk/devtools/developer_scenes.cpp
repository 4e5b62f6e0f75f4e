/*
 * Registers the developer tools' scenes by name and builds the smaller ones: three check pages and
 * the user picker. RegisterDeveloperTools pairs each name with a builder function; the builders of
 * the host simulator and the server console are defined in sources of their own. Each check
 * builder gets its column from AddCheckPage, adds one component there and hands it whatever labels
 * or data it works on.
 */
#include "sdk/devtools/developer_scenes.h"

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "framework/look/look.h"
#include "sdk/devtools/json_testing.h"
#include "sdk/devtools/kuv_debug_ui.h"
#include "sdk/devtools/sore_simulatin_testing.h"
#include "sdk/devtools/test_post_req.h"
#include "sdk/scene/sdk_scene.h"

namespace KUVSDK {
namespace {

using engine::Object;
using engine::Ref;

/// A page with one column, which begins with what the check is for.
Ref<Object> AddCheckPage(const std::string& title, const std::string& explanation) {
    const auto page = look::Page(engine::AddCanvas("Canvas"), "Check", title);
    page.back.Hidden();
    const Ref<Object> column = look::Column(page.content);
    look::Body(column, explanation, {900, 260});
    return column;
}

void BuildJsonCheckScene() {
    // JsonTesting reads this name in OnStart, so it has to be set before that runs.
    AddCheckPage("JSON check", "The log has the name of the sample's first player.")
        ->Add<JsonTesting>()
        ->textResource = "SampleGameResults";
}

void BuildVoiceRoomCheckScene() {
    AddCheckPage("Voice room check", "The log has the service's answer.")->Add<testPostReq>();
}

void BuildBotCheckScene() {
    const Ref<Object> column =
        AddCheckPage("Bot check", "A: score\nW: winning bot    F: losing bot\nS: stop");
    // The component writes to labels that it does not create, so both must be set before the first
    // key is handled. Each A adds 5, 10 or 20 to the player's total.
    const auto check = column->Add<SoreSimulatinTesting>();
    check->botData =
        std::make_shared<KUVBotData>(KUVBotData{.Scores = {5, 10, 20}, .MinBotScore = {100, 200}});
    look::Caption(column, "Player");
    check->playerScoreText = look::Number(column, "0").Named("PlayerTotal");
    look::Caption(column, "Bot");
    check->botScoreText = look::Number(column, "0").Named("BotTotal");
}

void BuildUserPicker(Ref<Object> root) {
    root->Add<engine::Canvas>(kPagesSortOrder + 1);
    const auto picker = root->Add<KUVDebugUI>();
    const auto card = look::Modal(root, "UserPicker", {820, 780}).card;
    look::Title(card, "Test user");
    const Ref<Object> column = look::Column(card).At(0, -70);
    // The buttons keep the order of Users(), because KUVDebugUI finds a profile by its button's
    // position in a list that it reads again itself. Sorting or skipping here would pair buttons
    // with other profiles.
    for (const TestingUserProfile& user : test_setup::Users()) {
        picker->userButtons.push_back(
            look::QuietButton(column, "Button-User" + user.Profile.id, user.Profile.name));
    }
    picker->playButton = look::PrimaryButton(column, "Button-PlayOffline", "Play offline");
}

}  // namespace

void RegisterDeveloperTools() {
    engine::Scene::Register("sdk", "HostSimulator", BuildHostSimulatorScene);
    engine::Scene::Register("sdk", "ServerConsole", BuildServerConsoleScene);
    engine::Scene::Register("sdk", "JsonCheck", BuildJsonCheckScene);
    engine::Scene::Register("sdk", "BotCheck", BuildBotCheckScene);
    engine::Scene::Register("sdk", "VoiceRoomCheck", BuildVoiceRoomCheckScene);
    engine::RegisterTemplate({"UserSelectionPanel", BuildUserPicker});
}

}  // namespace KUVSDK
