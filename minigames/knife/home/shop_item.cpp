/*
 * Shows one knife as owned or locked and turns taps into a choice. The tile keeps no lock state of
 * its own but asks GameManager by index, and it leaves the wider refresh to its shop.
 */
#include "minigames/knife/home/shop_item.h"

#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/home/knife_shop.h"

namespace KunaiThrow {

void ShopItem::setup(int knifeIndex, KnifeShop& shop) {
    index = knifeIndex;
    shopRef = shop;
    // at() throws on an index outside the list, so a wrong index cannot read past its end.
    knifeRef = shop.shopKnifeList.at(index).knife;
    knifeImage->sprite = shop.shopKnifeList.at(index).sprite;
    lockImage->sprite = knifeImage->sprite;
    UpdateUIColor();
}

// A first tap frames the tile, and a second tap on an owned one closes the shop. A locked tile
// takes the frame and plays its sound, but the stored knife stays as it was.
void ShopItem::OnClick() {
    const bool unlocked = KnifeUnlock();
    if (unlocked && selected()) {
        shopRef->shopUIParent->SetActive(false);
        SoundManager::PlaySingle(confirmKnifeSfx);
    }
    if (!selected()) {
        SetSelected(true);
        if (!unlocked) SoundManager::PlaySingle(lockKnifesfx);
    }
    if (unlocked) {
        GameManager::SetSelectedKnifeIndex(index);
        SoundManager::PlaySingle(unlockKnifesfx);
    }
    shopRef->UpdateUI();
}

void ShopItem::UpdateUIColor() {
    const bool unlocked = KnifeUnlock();
    bgImage->color = unlocked ? unlockKnifeBGColor : lockKnifeBGColor;
    lockImage->color = unlocked ? unlockKnifeColor : lockKnifeColor;
    lockImage->GetObject().SetActive(!unlocked);
}

bool ShopItem::KnifeUnlock() const {
    return GameManager::IsKnifeUnlocked(index);
}

void ShopItem::SetKnifeUnlock(bool unlocked) {
    GameManager::SetKnifeUnlocked(index, unlocked);
}

void ShopItem::SetSelected(bool isSelected) {
    if (isSelected) {
        // The old tile lets go first. If that is this same tile, its frame goes off and comes
        // straight back on.
        if (KnifeShop::selectedItem) KnifeShop::selectedItem->SetSelected(false);
        KnifeShop::selectedItem = this;
    }
    selectIamge->SetActive(isSelected);
}

}  // namespace KunaiThrow
