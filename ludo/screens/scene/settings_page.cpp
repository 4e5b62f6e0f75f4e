/*
 * Builds the settings page: a column of cards, each with an icon and a heading on the left and a
 * switch or dropdown on the right, followed by buttons. The controls are stored in
 * SettingsScreen's fields, while the buttons are known by name alone.
 */
#include "ludo/screens/scene/parts.h"
#include "ludo/screens/settings_screen.h"

namespace qo::ludo::ui::scene {
namespace {

constexpr float kEdge = 40;

Ref<Object> SettingRow(Ref<Object> column, std::string text, std::string icon) {
    const Ref<Object> row = look::Card(column, text, {kCardWidth, 176});
    look::Icon(row, std::move(icon), 76, look::kGold).Dock(anchor::kLeft, {kEdge, 0});
    // The icon ends at 40 + 76 = 116, so the heading starts 32 after it.
    look::Heading(row, std::move(text), {380, 76}).Aligned(engine::Align::Left).Dock(anchor::kLeft, {148, 0});
    return row;
}

Ref<engine::Toggle> SwitchRow(Ref<Object> column, const std::string& text, std::string icon) {
    // `text` is needed twice in one call whose arguments may be evaluated in either order, so it
    // must not be moved into the row.
    return look::Switch(SettingRow(column, text, std::move(icon)), "Toggle-" + text)
        .Dock(anchor::kRight, {kEdge, 0});
}

}  // namespace

void AddSettingsPage(const Stage& stage, bool offersLogout) {
    const look::PageParts page = stage.Page("Settings");
    const auto screen = stage.Adopt<SettingsScreen>(page.root);
    const auto column = look::Column(page.content, {}, 22).Fill({.top = 16});
    // Stacks the rows from the top, so leaving out the last button does not shift the others.
    column->gravity = anchor::kTop;
    screen->soundToggle = SwitchRow(column, "Sound", "volume_up");
    screen->musicToggle = SwitchRow(column, "Music", "music_note");
    screen->notificationToggle = SwitchRow(column, "Notification", "notifications");
    screen->vibrationToggle = SwitchRow(column, "Vibration", "vibration");
    const Ref<Object> language = SettingRow(column, "Language", "language");
    screen->selectLanguage =
        look::Dropdown(language, "Dropdown-Language", {"English"}, {380, look::kTouchSize})
            .Dock(anchor::kRight, {kEdge, 0});

    const Vec2 buttonSize{720, 144};
    // With the column's own gaps of 22 on both sides, this parts the buttons from the rows by 22 +
    // 30 + 22 = 74.
    look::Area(column, "Gap", {0, 30});
    look::ColorButton(column, "Button-MyIdea", "Send my idea", look::kSky, buttonSize, "mail");
    if (offersLogout)
        look::ColorButton(column, "Button-Logout", "Log out", look::kAlert, buttonSize, "exit_to_app");
}

}  // namespace qo::ludo::ui::scene
