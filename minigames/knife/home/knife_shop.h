#pragma once

#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "minigames/knife/home/shop_item.h"

namespace KunaiThrow {

/// A knife that the shop offers.
struct ShopKnife {
    engine::Template knife;
    engine::Sprite sprite;
};

/// Sells knives for apples, and decides which one the player throws.
class KnifeShop : public engine::Component {
public:
    static inline engine::Ref<KnifeShop> intance;
    /// The tile with the frame, which may be a locked one.
    static inline engine::Ref<ShopItem> selectedItem;

    engine::Ref<engine::Object> shopUIParent;
    /// Builds an object with a ShopItem.
    engine::Template shopKnifeTemplate;
    engine::Ref<engine::Object> shopPageContent;
    engine::Ref<engine::Label> unlockKnifeCounterLbl;
    engine::Ref<engine::Button> unlockNowBtn;
    engine::Ref<engine::Button> unlockRandomBtn;
    engine::Ref<engine::Image> selectedKnifeImageUnlock;
    engine::Ref<engine::Image> selectedKnifeImageLock;
    engine::Ref<engine::Object> knifeBackeffect1;
    engine::Ref<engine::Object> knifeBackeffect2;
    int UnlockPrice = 250;
    int UnlockRandomPrice = 250;
    std::vector<ShopKnife> shopKnifeList;
    engine::Sound onUnlocksfx;
    engine::Sound RandomUnlockSfx;

    engine::Refs<ShopItem> shopItems;
    bool unlockingRandom = false;

    void showShop();
    void UpdateUI();
    /// Buys the knife that has the frame.
    void UnlockKnife();
    void UnlockRandomKnife();

    // For developers; no button calls them.
    static void addApple();
    /// Leaves the settings of other games alone.
    void ClearStoredSettings() const;

private:
    void OnStart() override;

    engine::Routine FlickerAndUnlock(engine::Refs<ShopItem> locked);
    void Buy(ShopItem& item, int price);
    engine::Refs<ShopItem> LockedItems() const;
    /// The stored choice; the first knife when that is none of the player's.
    int ChosenIndex() const;
};

}  // namespace KunaiThrow
