/*
 * Builds the scene that plays the host application: a login form, buttons that ask for lists, the
 * list itself, a wallet and a loading panel. The builder creates the widgets and stores those that
 * change later in the fields of DemoScript and KUVWalletUI; a press on a form button calls a
 * DemoScript method through a member pointer. BuildRow is not called here but handed to DemoScript
 * as its row template, and each row it builds carries a BattleElement with its own labels and
 * button.
 */
#include "framework/look/look.h"
#include "sdk/devtools/battle_element.h"
#include "sdk/devtools/demo_script.h"
#include "sdk/devtools/developer_scenes.h"
#include "sdk/host/kuv_native_interface.h"
#include "sdk/ui/kuv_wallet_ui.h"

namespace KUVSDK {
namespace {

using engine::Align;
using engine::Object;
using engine::Ref;
namespace anchor = look::anchor;

// The form's rows are made to fill this width with gaps of 18: 600 + 18 + 366 for the account, 470
// + 18 + 370 + 18 + 108 for the game. A new width means new widget widths too.
constexpr float kWidth = 984;
constexpr float kRowHeight = 254;
constexpr float kRowSpacing = 30;

void BuildRow(Ref<Object> root) {
    engine::BoxOf(root).SetSize({kWidth, kRowHeight});
    const auto card = look::Plate(root, "Row", {kWidth, kRowHeight}, look::kTile);
    const auto row = root->Add<BattleElement>();
    row->battleName =
        look::Heading(card, "", {660, 70}).Aligned(Align::Left).Dock(anchor::kTopLeft, {32, 16});
    row->battleType =
        look::Caption(card, "", {660, 48}).Aligned(Align::Left).Dock(anchor::kTopLeft, {32, 84});
    row->batleButton =
        look::PrimaryButton(card, "Button-Row", "Join", {240, 120}).Dock(anchor::kTopRight, {24, 20});

    // The amounts and the prize hang under one layer, so hiding or showing it takes them together
    // and leaves the name, type and button alone.
    row->details = look::Layer(card, "Details");
    const auto amounts = look::Row(row->details, {}, 0).At(anchor::kTopLeft, {350, -160});
    // Adds a caption and a value side by side, 150 + 80 wide, and returns only the value's label,
    // the one to be filled in later. Three pairs take 690 of the row's 984.
    const auto addAmount = [amounts](const std::string& name) {
        look::Caption(amounts, name, {150, 48}).Aligned(Align::Right);
        return look::Body(amounts, "", {80, 52});
    };
    row->joinngFee = addAmount("Fee");
    row->deposit = addAmount("Deposit");
    row->bonus = addAmount("Bonus");
    row->prize =
        look::Caption(row->details, "", {920, 48}).Aligned(Align::Left).Dock(anchor::kBottomLeft, {32, 12});
}

void AddWalletPage(Ref<Object> canvas) {
    // The component sits on the canvas, not on the panel it shows and hides.
    const auto wallet = canvas->Add<KUVWalletUI>();
    const auto [panel, card] = look::Modal(canvas, "Wallet", {820, 700});
    wallet->UIPanel = panel.Hidden();
    look::Title(card, "Wallet");
    look::CloseButton(card).OnClick(*wallet, [wallet] { wallet->Hide(false); });
    const auto grid = look::Grid(card, 2).At(0, -50);
    // Each call adds two cells, a caption and an amount, which fill one line of the two-column
    // grid. A call that added one cell would shift all that follow.
    const auto addBalance = [grid](const std::string& name) {
        look::Heading(grid, name, {320, 100}).Aligned(Align::Left);
        return look::CoinAmount(grid, "", {320, 100}).Named(name + "Amount");
    };
    wallet->depositText = addBalance("Deposit");
    wallet->bonusText = addBalance("Bonus");
    wallet->winningText = addBalance("Winning");
}

}  // namespace

void BuildHostSimulatorScene() {
    KUVNativeInterface::SetOrientation(false);
    const Ref<Object> canvas = engine::AddCanvas("Canvas");
    const auto demo = canvas->Add<DemoScript>();
    const auto page = look::Page(canvas, "HostSimulator", "Host simulator");
    page.back.Hidden();
    // Both lambdas capture by copy, since the click handlers outlive this function's locals.
    const auto addButton = [demo](Ref<Object> row, const std::string& text, void (DemoScript::*action)(),
                                  float width) {
        look::QuietButton(row, "Button-" + text, text, {width, 120}).OnClick(*demo, [demo, action] {
            (*demo.*action)();
        });
    };

    // Four rows of 120, a message of 70 and four gaps of 18 make a form 622 high. The list's inset
    // of 690 below leaves room for it, so a further row needs a new inset and offset.
    const auto form = look::Column(page.content, {}, 18).At(anchor::kTop, {0, -350});
    const auto account = look::Row(form, {}, 18);
    demo->userField = look::TextField(account, "Field-User", "Email", {600, 120});
    demo->passwordField = look::TextField(account, "Field-Password", "Password", {366, 120});
    demo->passwordField->content = engine::InputField::Content::Secret;

    const auto logins = look::Row(form, {}, 18);
    addButton(logins, "User 1", &DemoScript::User1, 232);
    addButton(logins, "User 2", &DemoScript::User2, 232);
    addButton(logins, "Login", &DemoScript::Login, 232);
    addButton(logins, "Wallet", &DemoScript::GetWalletInfo, 232);

    const auto game = look::Row(form, {}, 18);
    // Spelled like the battle types in KUVConstants, which are compared exactly; another spelling
    // would match none of them.
    demo->battleTypeList = look::Dropdown(
        game, "BattleType", {"ONE_VS_ONE", "ASYNC_BATTLE", "ONE_VS_ANY", "RAPID_FIRE"}, {470, 120});
    demo->gameNameText = look::Pill(game, "", {370, 100}).Named("GameName");
    demo->gameIdText = look::Pill(game, "", {108, 100}).Named("GameId");

    const auto lists = look::Row(form, {}, 18);
    addButton(lists, "Games", &DemoScript::GetGames, 270);
    addButton(lists, "Battles", &DemoScript::GetBattles, 270);
    addButton(lists, "Tournaments", &DemoScript::GetTournaments, 408);
    demo->errorText = look::Body(form, "", {kWidth, 70}).Named("Message").Tinted(look::kGold);

    const auto list = look::ScrollList(page.content, "List", {kWidth, 900}, kRowSpacing)
                          .Fill({look::kMargin, 24, look::kMargin, 690});
    demo->listContainer = look::RowsOf(list);
    demo->rowTemplate = {"BattleElement", BuildRow};

    AddWalletPage(canvas);
    demo->loadingPanel = look::Scrim(canvas, "LoadingPanel").Hidden();
    look::Spinner(demo->loadingPanel);
}

}  // namespace KUVSDK
