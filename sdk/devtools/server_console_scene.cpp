/*
 * Builds a console for sending single requests to the game server by hand. One ArNTesting
 * component holds the fields, and the buttons call its methods. AddRequestForms makes a form for
 * each of four requests, all in the same area, and files it under the request's name, which the
 * request list offers as well. AddIdleSdk supplies the ArenaManager that the console is given.
 */
#include "framework/look/look.h"
#include "sdk/devtools/arn_testing.h"
#include "sdk/devtools/developer_scenes.h"
#include "sdk/host/kuv_native_interface.h"
#include "sdk/scene/sdk_scene.h"
#include "sdk/server/arena_manager.h"

namespace KUVSDK {
namespace {

using engine::InputField;
using engine::Object;
using engine::Ref;
namespace anchor = look::anchor;

// Two fields and a gap fill the form's width: 483 + 18 + 483 = 984. A field and two buttons of 232
// come to 983 with their gaps.
const engine::Vec2 kFieldSize{483, 120};
constexpr float kGap = 18;

Ref<InputField> AddField(Ref<Object> parent, const std::string& name, const std::string& text = {}) {
    const auto field = look::TextField(parent, "Field-" + name, name, kFieldSize);
    field->SetText(text);
    return field;
}

// The console keeps the forms in a map under the same ArenaManager constants that fill its request
// list, so a name picked there is also the key of its form. A new request needs an entry in both
// places.
void AddRequestForms(ArNTesting& console, Ref<Object> area) {
    const auto addForm = [&](const std::string& request) {
        return console.panels[request] = look::Grid(area, 2, {}, kGap);
    };

    const Ref<Object> login = addForm(ArenaManager::CMDLogin);
    // The login form is a component on its own grid, while the search form below is a plain value
    // inside the console.
    LoginPanel& form = *(console.loginPanel = login->Add<LoginPanel>());
    form.UserId = AddField(login, "User id");
    form.Name = AddField(login, "Name");
    form.MobileNo = AddField(login, "Mobile number");
    form.Avatar = AddField(login, "Avatar");
    form.AppVersion = AddField(login, "App version");
    form.GameVersion = AddField(login, "Game version");
    form.IsInDebugMode = look::ChoiceTile(login, "Toggle-Debug", "Debug mode", kFieldSize);

    const Ref<Object> search = addForm(ArenaManager::CMDFindBattle);
    // The values go to the members by position, so their order must follow the declaration of the
    // panel's type. Braces also evaluate from left to right, which puts the fields into the grid
    // in this same order.
    console.searchPanel = {
        AddField(search, "Game name", "KUV_SDK_Main"),
        AddField(search, "Tournament id"),
        AddField(search, "Battle id", "1"),
        AddField(search, "Player skill", "5"),
        AddField(search, "Entry fee", "5"),
        AddField(search, "Total players"),
        look::Dropdown(search, "BattleType", {"ONE_VS_ONE", "ASYNC_BATTLE", "ONE_VS_ANY"}, kFieldSize)};

    // Each update and final score has a field of its own, so text typed for one request does not
    // show up in the other.
    console.scoreField = AddField(addForm(ArenaManager::CMDUpdateScore), "Score");
    const Ref<Object> end = addForm(ArenaManager::CMDGameFinished);
    console.finalScoreField = AddField(end, "Final score");
    console.reasonField = AddField(end, "Reason");
}

/// A manager that only holds the configuration and the popup: this scene drives the server link by hand.
Ref<ArenaManager> AddIdleSdk() {
    const Ref<KUVManager> manager = AddSdk({.logo = "look/trophy"});
    manager->waitsForOwnSession = true;
    // The manager's arena object is switched on by hand here, as no session is created in this
    // scene.
    manager->arenaManager->GetObject().SetActive(true);
    manager->After(0, [manager] { manager->EnableUIPanel(false); });
    return manager->arenaManager;
}

}  // namespace

void BuildServerConsoleScene() {
    KUVNativeInterface::SetOrientation(false);
    const Ref<Object> canvas = engine::AddCanvas("Canvas");
    const auto console = canvas->Add<ArNTesting>();
    console->arenaManager = AddIdleSdk();
    const auto page = look::Page(canvas, "ServerConsole", "Game server");
    page.back.Hidden();
    // The handler keeps copies of the console reference and the member pointer, because it is
    // called long after this function has returned.
    const auto addButton = [console](Ref<Object> row, const std::string& text, void (ArNTesting::*action)()) {
        look::QuietButton(row, "Button-" + text, text, {232, 120}).OnClick(*console, [console, action] {
            (*console.*action)();
        });
    };

    const auto form = look::Column(page.content, {}, kGap).At(anchor::kTop, {0, -540});
    const auto account = look::Row(form, {}, kGap);
    console->userField = AddField(account, "Email");
    console->passwordField = AddField(account, "Password");
    const auto token = look::Row(form, {}, kGap);
    console->tokenField = AddField(token, "Token");
    // The token is typed in like the password, so both fields get the Secret content type.
    console->passwordField->content = console->tokenField->content = InputField::Content::Secret;
    addButton(token, "Login", &ArNTesting::Login);
    addButton(token, "User 1", &ArNTesting::User1);

    const auto request = look::Row(form, {}, kGap);
    console->requestList = look::Dropdown(request, "RequestList",
                                          {ArenaManager::CMDLogin, ArenaManager::CMDFindBattle,
                                           ArenaManager::CMDUpdateScore, ArenaManager::CMDGameFinished},
                                          {733, 120});
    addButton(request, "Send", &ArNTesting::Request);
    // The height fits the largest forms: seven entries in two columns make four lines, and 4 × 120
    // + 3 × 18 = 534. A ninth entry would need a taller area.
    AddRequestForms(*console, look::Area(form, "Forms", {984, 534}));

    const auto status = look::Row(form, {}, kGap);
    console->statusText = look::Pill(status, "", {483, 76}).Named("Status");
    console->lobbyTimerText = look::Pill(status, "", {483, 76}, look::kWell, "timer").Named("LobbyTimer");

    const auto log =
        look::ScrollList(page.content, "Log", {984, 500}).Fill({look::kMargin, 24, look::kMargin, 1090});
    console->ArNLog = look::Body(look::RowsOf(log), "", {960, 50}).TextSize(34).Aligned(engine::Align::Left);
}

}  // namespace KUVSDK
