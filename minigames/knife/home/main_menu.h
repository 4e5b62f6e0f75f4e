/*
 * Declares the home menu, whose references and gift values are filled in from outside, while its
 * click handlers are public for the buttons to call.
 */
#pragma once

#include "engine/audio/sound.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace KunaiThrow {

/// The home scene's buttons, and its gift of apples.
class MainMenu : public engine::Component {
public:
    // KnifeShop reaches the menu through this to change selectedKnifeImage.
    static inline engine::Ref<MainMenu> intance;

    engine::Ref<engine::Button> giftButton;
    engine::Ref<engine::Label> giftLable;
    // Fades giftLable through its alpha when the gift is ready.
    engine::Ref<engine::Group> giftLableGroup;
    // Covers the scene for 2 seconds after a claim and is the parent of giftParticle's object.
    engine::Ref<engine::Object> giftBlackScreen;
    engine::Template giftParticle;
    engine::Ref<engine::Image> selectedKnifeImage;
    engine::Sound giftSfx;
    /// Minutes.
    int timeForNextGift = 480;
    int minGiftApple = 40;
    /// Never reached.
    int maxGiftApple = 70;

    static void OnPlayClick();
    void OnGiftClick();
    static void OpenShopUI();
    static void OpenSettingUI();

private:
    // Set on creation, ahead of the work in OnStart.
    void OnCreate() override { intance = this; }
    void OnStart() override;

    void updateGiftStatus();
};

}  // namespace KunaiThrow
