/*
 * Runs the home scene: it hands out a timed gift of apples and opens the lobby, the shop and the
 * settings. A check once a second compares the stored gift time with the clock and switches the
 * gift button between a countdown and a ready state. Claiming the gift stores the next time, so
 * the wait carries on across visits.
 */
#include "minigames/knife/home/main_menu.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/home/knife_shop.h"
#include "minigames/knife/home/setting_ui.h"
#include "minigames/knife/scenes/scenes.h"
#include "minigames/knife/support/knife_utils.h"
#include "minigames/knife/support/timer_text.h"
#include "minigames/knife/support/toast.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {
namespace {

using KUVSDK::Wording;

constexpr float kBlinkSeconds = 0.4f;
constexpr float kGiftToastSeconds = 1.5f;
constexpr double kGiftShowSeconds = 2;

}  // namespace

void MainMenu::OnStart() {
    // The repeating check first fires after a second, so the button is set right here too.
    updateGiftStatus();
    Every(1, 1, [this] { updateGiftStatus(); });
    // If the shop has started already, its update could have missed this menu's picture. If not,
    // the shop updates it on its own start.
    if (KnifeShop::intance) KnifeShop::intance->UpdateUI();
}

void MainMenu::updateGiftStatus() {
    const bool isReady = GameManager::GiftAvalible();
    giftButton->SetInteractable(isReady);
    if (!isReady) {
        // The cast drops the fraction, so the last part of a second shows as zero while the button
        // is still off.
        giftLable->SetText(HoursMinutesAndSeconds(
            static_cast<std::int64_t>(GameManager::RemendingTimeSpanForGift().count())));
        return;
    }
    giftLable->SetText(Wording{"READY!", "جاهزة!"}.Chosen());
    // Fades the label out and back once, and each check restarts this while the gift is waiting.
    engine::tween::Value(*this, 1, 0, kBlinkSeconds, [this](float alpha) { giftLableGroup->alpha = alpha; })
        .With(engine::Ease::InQuad)
        .PingPong(1);
}

void MainMenu::OnGiftClick() {
    SoundManager::instance->PlaybtnSfx();
    // With the defaults, 40 to 69 apples.
    const int apples = engine::Random().Range(minGiftApple, maxGiftApple);
    const Wording message{fmt::format("You got {} Apples", apples), fmt::format("حصلت على {} تفاحة", apples)};
    Toast::instance->ShowMessage(message.Chosen(), kGiftToastSeconds);
    GameManager::SetApple(GameManager::Apple() + apples);
    // The new time must be stored before the status update, which then disables the button at once
    // and so prevents a second claim. The default of 480 minutes is 8 hours.
    GameManager::SetNextGiftTime(engine::Time::UtcNow() + std::chrono::minutes(timeForNextGift));
    updateGiftStatus();

    giftBlackScreen->SetActive(true);
    engine::Instantiate(giftParticle, giftBlackScreen);
    SoundManager::PlaySingle(giftSfx);
    After(kGiftShowSeconds, [this] { giftBlackScreen->SetActive(false); });
}

void MainMenu::OnPlayClick() {
    SoundManager::instance->PlaybtnSfx();
    KnifeUtils::LoadScene(kLobbyScene, true);
}

void MainMenu::OpenShopUI() {
    SoundManager::instance->PlaybtnSfx();
    // Needs a shop that has started, since the shop sets its reference there.
    KnifeShop::intance->showShop();
}

void MainMenu::OpenSettingUI() {
    SoundManager::instance->PlaybtnSfx();
    SettingUI::intance->showUI();
}

}  // namespace KunaiThrow
