/*
 * Builds one tile for each knife on offer, takes apples for locked knives and publishes the chosen
 * knife for the match and the main menu. Two choices are kept apart: the framed tile, which may be
 * locked, and the stored index, which counts only while the player owns that knife. Taps on tiles
 * and purchases change one or both, then call UpdateUI to bring the pictures, counter and buttons
 * into line. A random purchase runs as a routine over many frames, and unlockingRandom keeps other
 * purchases out until it has paid.
 */
#include "minigames/knife/home/knife_shop.h"

#include "engine/core/random.h"
#include "engine/device/settings.h"
#include "framework/look/buttons.h"
#include "framework/look/motion.h"
#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/home/main_menu.h"
#include "minigames/knife/stored_keys.h"
#include "minigames/knife/support/toast.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {
namespace {

using KUVSDK::Wording;

constexpr float kRefusalSeconds = 1.5f;
constexpr int kFlickersPerLockedKnife = 2;
constexpr double kFlickerSeconds = 0.2;
constexpr int kDeveloperApples = 500;

void Refuse(const Wording& reason) {
    Toast::instance->ShowMessage(reason.Chosen(), kRefusalSeconds);
    SoundManager::instance->PlaybtnSfx();
}

/// Tells the player when they cannot.
bool CheckCanPay(int price) {
    // Having exactly the price is enough.
    if (GameManager::Apple() >= price) return true;
    Refuse({"Opps! Don't have enough apples", "عذرًا! ليس لديك تفاح كافٍ"});
    return false;
}

}  // namespace

void KnifeShop::OnStart() {
    // Only the first shop to start builds tiles; a later one leaves the shared references as they
    // are.
    if (intance) return;
    intance = this;
    look::CaptionOf(unlockNowBtn->GetObject())->SetNumber(UnlockPrice);
    look::CaptionOf(unlockRandomBtn->GetObject())->SetNumber(UnlockRandomPrice);
    for (int i = 0; i < std::ssize(shopKnifeList); ++i) {
        const auto tile = engine::Instantiate(shopKnifeTemplate, shopPageContent);
        tile->SetName(std::to_string(i));
        shopItems.push_back(tile->Get<ShopItem>());
        // The tile's index is its place in both shopKnifeList and shopItems, so the two lists must
        // keep the same order.
        shopItems.back()->setup(i, *this);
    }
    // Goes through the same path as a tap, which frames the tile, stores its index and updates the
    // UI. A stored index that was unusable is thereby replaced by 0. The list needs at least one
    // knife.
    shopItems[ChosenIndex()]->OnClick();
}

// The stored index may be out of range or point to a locked knife. With 6 knives, a stored 9 gives
// 0, and so does a stored 3 while knife 3 is locked.
int KnifeShop::ChosenIndex() const {
    const int stored = GameManager::SelectedKnifeIndex();
    const bool isOwned =
        stored >= 0 && stored < std::ssize(shopKnifeList) && GameManager::IsKnifeUnlocked(stored);
    return isOwned ? stored : 0;
}

engine::Refs<ShopItem> KnifeShop::LockedItems() const {
    engine::Refs<ShopItem> locked = shopItems;
    // Works on a copy of the list, so shopItems keeps all its tiles.
    std::erase_if(locked, [](const auto& item) { return item->KnifeUnlock(); });
    return locked;
}

void KnifeShop::showShop() {
    shopUIParent->SetActive(true);
    // The frame may have been left on a locked tile, so it goes back to the knife in use.
    shopItems[ChosenIndex()]->SetSelected(true);
    UpdateUI();
}

void KnifeShop::UpdateUI() {
    // The large pictures follow the framed tile, locked or not.
    const bool unlocked = selectedItem->KnifeUnlock();
    selectedKnifeImageUnlock->sprite = selectedItem->knifeImage->sprite;
    selectedKnifeImageLock->sprite = selectedItem->knifeImage->sprite;
    selectedKnifeImageUnlock->GetObject().SetActive(unlocked);
    selectedKnifeImageLock->GetObject().SetActive(!unlocked);
    knifeBackeffect1->SetActive(unlocked);
    knifeBackeffect2->SetActive(unlocked);

    const size_t lockedCount = LockedItems().size();
    // Owned out of all: 6 tiles with 4 locked show "2/6".
    unlockKnifeCounterLbl->SetText(fmt::format("{}/{}", shopItems.size() - lockedCount, shopItems.size()));
    unlockNowBtn->SetInteractable(lockedCount > 0);
    unlockRandomBtn->SetInteractable(lockedCount > 0);

    // The thrown knife and the menu's picture follow the owned choice instead of the frame, so
    // looking at a locked knife does not equip it.
    const ShopKnife& chosen = shopKnifeList[ChosenIndex()];
    GameManager::selectedKnifeTemplate = chosen.knife;
    if (MainMenu::intance) MainMenu::intance->selectedKnifeImage->sprite = chosen.sprite;
}

void KnifeShop::UnlockKnife() {
    // The price is checked before ownership, so a player short of apples gets that message even on
    // a knife they own. During a random draw the click is ignored without a message.
    if (unlockingRandom || !CheckCanPay(UnlockPrice)) return;
    if (selectedItem->KnifeUnlock()) {
        Refuse({"It's already unlocked!", "هذه السكين لديك بالفعل!"});
        return;
    }
    Buy(*selectedItem, UnlockPrice);
}

void KnifeShop::UnlockRandomKnife() {
    // With nothing locked there would be no tile to pick and none to buy.
    if (!CheckCanPay(UnlockRandomPrice) || unlockingRandom || LockedItems().empty()) return;
    Run(FlickerAndUnlock(LockedItems()));
}

// Takes the list by value, because the routine outlives the call that started it and needs its own
// copy across the waits.
engine::Routine KnifeShop::FlickerAndUnlock(engine::Refs<ShopItem> locked) {
    unlockingRandom = true;
    engine::Ref<ShopItem> picked;
    // Two picks for each locked knife, 0.2 seconds apart: 3 locked knives give 6 picks in about
    // 1.2 seconds. Picks may repeat, and the last one is the knife that is bought.
    for (size_t i = 0; i < kFlickersPerLockedKnife * locked.size(); ++i) {
        picked = engine::Random().Pick(locked);
        // A repeated pick keeps its frame without a sound, but still takes its turn of waiting.
        if (!picked->selected()) {
            picked->SetSelected(true);
            SoundManager::PlaySingle(RandomUnlockSfx);
        }
        co_await engine::Seconds(kFlickerSeconds);
    }
    // The apples were checked before the flicker and are taken only here. The flag is cleared
    // afterwards, so no other purchase can spend them in between.
    Buy(*picked, UnlockRandomPrice);
    unlockingRandom = false;
}

// The caller has checked the price. The index and the unlock must both be stored before UpdateUI,
// as ChosenIndex accepts the new knife only when it is owned.
void KnifeShop::Buy(ShopItem& item, int price) {
    GameManager::SetApple(GameManager::Apple() - price);
    GameManager::SetSelectedKnifeIndex(item.index);
    item.SetKnifeUnlock(true);
    item.SetSelected(true);
    item.UpdateUIColor();
    UpdateUI();
    look::Punch(selectedKnifeImageUnlock->GetObject());
    SoundManager::PlaySingle(onUnlocksfx);
}

void KnifeShop::addApple() {
    GameManager::SetApple(GameManager::Apple() + kDeveloperApples);
}

void KnifeShop::ClearStoredSettings() const {
    for (const char* key : keys::kOwn) engine::Settings::Delete(key);
    // Covers the knives in the present list, whose keys are made from their indices.
    for (int i = 0; i < std::ssize(shopKnifeList); ++i) engine::Settings::Delete(keys::KnifeUnlock(i));
}

}  // namespace KunaiThrow
