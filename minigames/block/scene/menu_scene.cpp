/*
 * Builds the main window: emblem, name, coin balance, mode buttons and a row of options.
 * BuildMainWindow puts MainScreen on the root and everything visible into a content layer, where
 * two helpers add SelectMode and OptionPanel and bind each button to a method of its component.
 * MainWindow only pairs the builder with the window's name, so nothing is created until the
 * template is instantiated.
 */
#include "minigames/block/scene/templates.h"
#include "minigames/block/scene/widgets.h"
#include "minigames/block/shell/coins.h"
#include "minigames/block/shell/main_screen.h"
#include "minigames/block/shell/option_panel.h"
#include "minigames/block/shell/select_mode.h"
#include "minigames/block/shell/stack_manager.h"
#include "minigames/common/match_hud.h"

namespace BlockBuilder {

namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
namespace anchor = look::anchor;

// The venue is not known here, so a tournament gets all the buttons too; there the scene's
// GameInfo marks only TIMED as offered.
void AddModeSelection(Ref<Object> content) {
    const auto select = content->Add<SelectMode>();
    // Five buttons of 136 with gaps of 24 make 776, so around -230 the column runs from 158 down
    // to -618, between the name and the options. Another button would need 160 more.
    select->mainContent = look::Column(content, {}, 24).Named("Modes").At(0, -230);
    // ButtonName derives the object's name from the mode, so SelectMode can find a button by its
    // mode; a name typed in here could break that.
    const auto add = [select](GameMode mode, std::string text, Color color, std::string icon, auto method) {
        Bind(look::ColorButton(select->mainContent, SelectMode::ButtonName(mode), std::move(text), color,
                               {680, 136}, std::move(icon)),
             select, method);
    };
    add(GameMode::CLASSIC, Say("Classic", "كلاسيكي"), look::kGreen, "grid_on",
        &SelectMode::OnClassicButtonPressed);
    add(GameMode::TIMED, Say("Timed", "سباق الوقت"), look::kSky, "timer", &SelectMode::OnTimedButtonPressed);
    add(GameMode::BLAST, Say("Blast", "القنابل"), look::kAlert, "whatshot",
        &SelectMode::OnBlastButtonPressed);
    add(GameMode::ADVANCE, Say("Advanced", "متقدم"), Color::Hex(0xB266FF), "extension",
        &SelectMode::OnAdvanceButtonPressed);
    // The one handler here that is not named after its mode.
    add(GameMode::CHALLENGE, Say("Challenge", "التحدي"), look::kGold, "star",
        &SelectMode::OnHexaButtonPressed);

    // Placed beside the column rather than in it, so hiding `mainContent` would leave this button
    // in view.
    Bind(look::IconButton(content, "Button-Leave", "close").Dock(anchor::kTopLeft, {32, 16}), select,
         &SelectMode::OnCloseButtonPressed);
}

void AddOptionPanel(Ref<Object> content) {
    const Ref<Object> row = look::Row(content).Named("Options").At(0, -750);
    const auto options = row->Add<OptionPanel>();
    Bind(look::IconButton(row, "Button-Settings", "settings"), options,
         &OptionPanel::OnSettingsButtonPressed);
    Bind(look::IconButton(row, "Button-Shop", "shopping_cart"), options, &OptionPanel::OnShopButtonPressed);
    Bind(look::IconButton(row, "Button-Language", "language"), options,
         &OptionPanel::OnSelectLanguageButtonPressed);
    Bind(look::IconButton(row, "Button-Rate", "thumb_up"), options, &OptionPanel::OnRateButtonPressed);
    Bind(look::IconButton(row, "Button-Messages", "mail"), options, &OptionPanel::OnMessagesButtonPressed);
    Bind(look::IconButton(row, "Button-Share", "share"), options, &OptionPanel::OnShareButtonPressed);
}

void BuildMainWindow(Ref<Object> root) {
    engine::BoxOf(root).Fill();
    const auto screen = root->Add<MainScreen>();
    // In a match, the players' strip stays above the menu.
    const Ref<Object> content =
        look::Layer(look::SafeArea(root), "Content", {.top = minigames::MatchHud::kHeight});

    const auto emblem = look::Picture(content, "block/logo", {500, 500}).Named("Emblem").At(0, 600);
    // The emblem is a picture, not a button widget, so its click is attached directly instead of
    // through Bind.
    emblem.OnClick(*screen, [screen] { screen->OnPlayButtonPressed(); });
    look::Number(content, Say("Block Builder", "بنّاء المكعبات"), 112)
        .Sized(1000, 170)
        .At(0, 280)
        .Tinted(look::kGold);

    const auto coins =
        look::CoinAmount(content, "", {240, 84}).Named("Coins").Dock(anchor::kTopRight, {32, 34});
    // The amount is created empty, and the CoinBalance that receives it sits on the same widget's
    // root, so the two go together.
    coins.Root()->Add<CoinBalance>()->txtCoinBalance = coins;

    AddModeSelection(content);
    AddOptionPanel(content);
}

}  // namespace

engine::Template MainWindow() {
    return {window::kMainScreen, BuildMainWindow};
}

}  // namespace BlockBuilder
