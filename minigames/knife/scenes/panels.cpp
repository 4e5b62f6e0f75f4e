/*
 * Builds the knife shop and the settings dialog on a canvas of their own, which the home screen
 * and the match both add. The components sit on the canvas while the pages they control start
 * hidden beneath it, so closing a page switches off its widgets but not the component. Shop tiles
 * are made from a template, and the knives on offer follow the order of kKnifePictures.
 */
#include "minigames/knife/home/knife_shop.h"
#include "minigames/knife/home/setting_ui.h"
#include "minigames/knife/scenes/props.h"
#include "minigames/knife/scenes/widgets.h"

namespace KunaiThrow {
namespace {

using engine::Object;
using engine::Ref;
using engine::Sound;
using KUVSDK::Wording;

constexpr engine::Color kSilhouette = engine::Color::Hex(0x0C0828);
constexpr int kShopColumns = 4;

// The box is a quarter as wide as it is long, and its tilt decides how much room it needs: at 45
// degrees a 64 by 256 knife spans (64 + 256) / 1.414, about 226, which is just the side of a shop
// tile. The preview's 580 spans about 513 of its 600.
look::Widget<engine::Image> AddTiltedKnife(Ref<Object> parent, float length) {
    const auto knife = look::Picture(parent, kKnifePictures[0], {length / 4, length});
    knife.Root()->SetLocalEuler({0, 0, -45});
    return knife;
}

// Runs once for each tile made from the template. The frame is 20 larger than the background and
// is added before it, so it shows as a gold rim 10 wide when switched on.
void BuildShopTile(Ref<Object> tile) {
    constexpr float kSide = 226;
    engine::BoxOf(tile).SetSize({kSide, kSide});
    const auto item = tile->Add<ShopItem>();
    item->selectIamge = look::Plate(tile, "Frame", {kSide + 20, kSide + 20}, look::kGold, 42).Hidden();
    item->bgImage = look::Plate(tile, "Background", {kSide, kSide});
    // Two images lie in the same place, one for the knife itself and one for its locked look, so
    // the item can switch between them without changing the picture's setup.
    item->knifeImage = AddTiltedKnife(tile, 256);
    item->lockImage = AddTiltedKnife(tile, 256).Named("Locked");
    item->unlockKnifeBGColor = look::kQuiet;
    item->lockKnifeBGColor = look::kTile;
    item->lockKnifeColor = kSilhouette;
    item->unlockKnifesfx = Sound("knife/pick");
    item->lockKnifesfx = Sound("look/tick");
    item->confirmKnifeSfx = Sound("look/pop");
    engine::OnClick(tile, *item, [item] { item->OnClick(); });
}

// Returns the button unbound, with an empty caption and room for a price beside the apple; the
// caller attaches the action. The apple hangs on the button's face rather than its root, so it
// goes along with whatever the face does.
look::Widget<engine::Button> AddBuyButton(Ref<Object> page, std::string name, const Wording& caption, float x,
                                          engine::Color color) {
    look::Heading(page, caption.Chosen(), {460, 64}).TextSize(44).At(x, -520);
    const auto button = look::ColorButton(page, std::move(name), "", color, {460, 150}).At(x, -640);
    look::Picture(button.Root()->Get<look::ButtonLook>()->face->GetObject(), "knife/apple", {96, 96})
        .At(-130, 4);
    return button;
}

void AddShop(Ref<Object> canvas) {
    const auto shop = canvas->Add<KnifeShop>();
    const look::PageParts page = look::Page(canvas, "Shop", Wording{"Knives", "السكاكين"}.Chosen());
    // The handle that opens and closes the shop: the back button just deactivates this root, so
    // the shop's state survives until it is opened again.
    shop->shopUIParent = page.root.Hidden();
    page.back.OnClick(*shop, [shop] { shop->shopUIParent->SetActive(false); });

    const auto preview = look::Area(page.content, "Preview", {600, 600}).At(0, 480);
    shop->knifeBackeffect1 = look::Sunburst(preview, 760);
    shop->knifeBackeffect2 =
        look::Picture(preview, "look/glow", {520, 520}).Tinted(look::kGold.WithAlpha(0.5f));
    shop->selectedKnifeImageUnlock = AddTiltedKnife(preview, 580);
    shop->selectedKnifeImageLock = AddTiltedKnife(preview, 580).Tinted(kSilhouette);
    shop->unlockKnifeCounterLbl = look::Pill(page.content, "", {200, 76}).Named("Unlocked").At(0, 150);
    shop->shopPageContent = look::Grid(page.content, kShopColumns).At(0, -180);
    shop->unlockNowBtn =
        Bind(AddBuyButton(page.content, "Button-Unlock", {"Unlock this one", "افتح هذه"}, -254, look::kGreen),
             [shop] { shop->UnlockKnife(); });
    shop->unlockRandomBtn =
        Bind(AddBuyButton(page.content, "Button-UnlockRandom", {"Surprise me", "فاجئني"}, 254, look::kSky),
             [shop] { shop->UnlockRandomKnife(); });

    shop->shopKnifeTemplate = {"ShopItem", BuildShopTile};
    // Each entry pairs the template that is thrown with the sprite shown in the shop, both from
    // one picture, so the two cannot drift apart. An index in this list is also the index in
    // kKnifePictures, whose first entry is the default look elsewhere.
    for (const char* picture : kKnifePictures)
        shop->shopKnifeList.push_back({KnifeTemplate(picture), engine::Sprite(picture)});
    shop->onUnlocksfx = Sound("look/win");
    shop->RandomUnlockSfx = Sound("look/tick");
}

// Lays out one row and returns its toggle without connecting it; SettingUI gets the toggle and
// deals with its value. Rows are 150 high, so the callers' heights of 30 and -150 leave a gap of
// 30.
Ref<engine::Toggle> AddSwitchRow(Ref<Object> card, std::string name, std::string icon, const Wording& caption,
                                 float y) {
    const auto row = look::Plate(card, "Row", {720, 150}, look::kTile).At(0, y);
    look::Icon(row, std::move(icon)).At(-285, 0);
    look::Heading(row, caption.Chosen(), {360, 76}).Aligned(engine::Align::Left).At(-40, 0);
    return look::Switch(row, std::move(name)).At(245, 0);
}

void AddSettings(Ref<Object> canvas) {
    const auto settings = canvas->Add<SettingUI>();
    const auto [panel, card] = look::Modal(canvas, "Settings", {820, 600});
    settings->UIParent = panel.Hidden();
    look::Title(card, Wording{"Settings", "الإعدادات"}.Chosen());
    look::CloseButton(card).OnClick(*settings, [settings] { settings->UIParent->SetActive(false); });
    settings->soundToggle = AddSwitchRow(card, "Switch-Sound", "volume_up", {"Sound", "الصوت"}, 30);
    settings->vibrationToggle =
        AddSwitchRow(card, "Switch-Vibration", "vibration", {"Vibration", "الاهتزاز"}, -150);
}

}  // namespace

// Both pages start hidden, so adding them to a scene shows nothing until something opens them.
void AddPanels() {
    const Ref<Object> canvas = engine::AddCanvas("Panels", kPanelOrder);
    AddShop(canvas);
    AddSettings(canvas);
}

}  // namespace KunaiThrow
