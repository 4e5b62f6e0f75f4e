#pragma once

#include "engine/audio/sound.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"

namespace KunaiThrow {

class KnifeShop;

/// One knife's tile in the shop.
class ShopItem : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> knifeImage;
    /// The knife's silhouette, which covers it while it is locked.
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Object> selectIamge;
    engine::Color unlockKnifeBGColor;
    engine::Color lockKnifeBGColor;
    engine::Color unlockKnifeColor;
    engine::Color lockKnifeColor;
    engine::Sound unlockKnifesfx;
    engine::Sound lockKnifesfx;
    engine::Sound confirmKnifeSfx;
    engine::Ref<KnifeShop> shopRef;
    /// The knife that it sells.
    engine::Template knifeRef;

    void setup(int knifeIndex, KnifeShop& shop);
    void OnClick();
    void UpdateUIColor();

    bool KnifeUnlock() const;
    void SetKnifeUnlock(bool unlocked);
    bool selected() const { return selectIamge->IsActive(); }
    /// Selecting it takes the frame from the tile that had it.
    void SetSelected(bool isSelected);
};

}  // namespace KunaiThrow
