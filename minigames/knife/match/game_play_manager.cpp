/*
 * Drives a match from stage to stage. startGame sets the stage and calls setupGame, which spawns a
 * log, resets the icons and supplies the first knife. From then on OnFrame turns an accepted tap
 * into a throw and asks for the next knife, which arrives once the spawn point is empty. When the
 * log has burst, NextLevel clears it, raises the stage and comes back to setupGame after a short
 * gap or a banner. The stage number and the game-over state are kept in GameManager, not here.
 */
#include "minigames/knife/match/game_play_manager.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "framework/look/motion.h"
#include "minigames/knife/audio/sound_controller.h"
#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_control.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/home/knife_shop.h"
#include "minigames/knife/home/setting_ui.h"
#include "minigames/knife/match/circle.h"
#include "minigames/knife/match/counter.h"
#include "minigames/knife/match/knife.h"
#include "minigames/knife/match/knife_counter.h"
#include "minigames/knife/match/time_control.h"
#include "minigames/knife/scenes/scenes.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {
namespace {

using engine::Object;
using engine::Ref;
using KUVSDK::Wording;

constexpr int kFramesPerSecond = 60;
constexpr float kLogScale = 0.25f;
constexpr float kWaitingKnifeScale = 0.3f;
constexpr float kKnifeSlideDistance = 2;
constexpr float kKnifeSlideSeconds = 0.1f;
constexpr double kStageGapSeconds = 0.3;
constexpr double kBannerSeconds = 2;

}  // namespace

void GamePlayManager::OnCreate() {
    if (!instance) instance = this;
    engine::Device::SetTargetFrameRate(kFramesPerSecond);
}

// Handles just the exact name "setupGame"; any other message returns false and changes nothing.
bool GamePlayManager::OnMessage(std::string_view method, const std::string& /*argument*/) {
    if (method != "setupGame") return false;
    setupGame();
    return true;
}

void GamePlayManager::startGame() {
    stagePanel->SetActive(true);
    // The stage must be set before setupGame, because spawnCircle picks the log by it.
    GameManager::SetStage(isDebug ? cLevel : 1);
    setupGame();
    isGameStarted = true;
    SoundController::instance->PlayBgSound();
}

void GamePlayManager::setupGame() {
    // The log comes first, since the icon counter and GenerateKnife both read its totalKnife. The
    // number of supplied knives must be back at 0 before the supply starts, or the quota check
    // would see the total of the stage before.
    spawnCircle();
    KnifeCounter::intance->setUpCounter(currentCircle->totalKnife);
    totalSpawnKnife = 0;
    SupplyNextKnife();
}

void GamePlayManager::spawnCircle() {
    // Stages count from 1 and the logs repeat: with four templates, stage 6 gives (6 - 1) % 4 = 1,
    // the second log. This line runs for a boss stage too, so circleTemplates must not be empty
    // even then.
    const engine::Template* log = &circleTemplates[(GameManager::Stage() - 1) % circleTemplates.size()];
    if (GameManager::IsBossStage()) {
        const Bosses& boss = engine::Random().Pick(BossTemplates);
        log = &boss.BossTemplate;
        currentBossName = Wording{"Boss : ", "الزعيم : "}.Chosen() + boss.Bossname;
        lblBoss->SetText(currentBossName);
    }
    const Ref<Object> object = engine::Instantiate(*log, circleSpawnPoint);
    object->SetLocalScale(kLogScale);
    currentCircle = object->Get<Circle>();
    engine::PlayEffect(burstParticle, object->Position(), 0);
}

void GamePlayManager::SupplyNextKnife() {
    // After a bounce, the supply of the throw before is still waiting.
    supply_.Stop();
    supply_ = Run(GenerateKnife());
}

engine::Routine GamePlayManager::GenerateKnife() {
    // A knife stays a child of the spawn point until it is moved elsewhere, so this wait keeps a
    // second one from joining it. The end of the game is checked after the wait because it may
    // come meanwhile. With a quota of 5, the supply after the fifth throw finds 5 >= 5 and adds
    // nothing.
    co_await engine::Until([this] { return KnifeSpawnPoint->ChildCount() == 0; });
    if (totalSpawnKnife >= currentCircle->totalKnife || GameManager::isGameOver()) co_return;
    ++totalSpawnKnife;

    const engine::Template& chosen = GameManager::selectedKnifeTemplate;
    const Ref<Object> knife = engine::Instantiate(chosen ? chosen : knifeTemplate, KnifeSpawnPoint);
    knife->SetName(fmt::format("Knife{}", totalSpawnKnife));
    knife->SetLocalScale(kWaitingKnifeScale);
    // It starts 2 units below its place and slides up in 0.1 seconds, yet it counts as ready at
    // once, so a tap can throw it on the way.
    knife->SetLocalPosition({0, -kKnifeSlideDistance, 0});
    engine::tween::LocalPosition(knife, {0, 0, 0}, kKnifeSlideSeconds).With(engine::Ease::OutQuad);
    currentKnife = knife->Get<Knife>();
}

void GamePlayManager::OnFrame() {
    if (!engine::Input::PointerPressed() || !isGameStarted || GameManager::isGameOver()) return;
    if (!currentKnife || !currentKnife->IsReady() || Counter::instance->startCounter()) return;
    // The total already includes the knife in hand, so throwing the third dims three icons. It is
    // read before the next supply, which may raise it.
    KnifeCounter::intance->setHitedKnife(totalSpawnKnife);
    currentKnife->ThrowKnife();
    SupplyNextKnife();
}

void GamePlayManager::NextLevel() {
    TimeControl::instance->DestoroyAllDisplayScores();
    currentCircle->destroyMeAndAllKnives();
    if (GameManager::isGameOver()) return;

    // Taken before the stage goes up: the beaten boss belongs to the old stage, while the check
    // for a coming boss below looks at the new one.
    const bool hasBeatenBoss = GameManager::IsBossStage();
    GameManager::SetStage(GameManager::Stage() + 1);
    look::Punch(lblStage->GetObject(), 0.2f);
    if (hasBeatenBoss) {
        Run(ShowBannerThenSetUp(bossFightEnd, bossFightEndSounds));
    } else if (GameManager::IsBossStage()) {
        Run(ShowBannerThenSetUp(bossFightStart, bossFightStartSounds));
    } else {
        After(kStageGapSeconds, [this] { setupGame(); });
    }
}

engine::Routine GamePlayManager::ShowBannerThenSetUp(Ref<Object> banner, std::vector<engine::Sound> sounds) {
    banner->SetActive(true);
    // The last clip of a list is drawn only when it is the only one.
    if (!sounds.empty())
        SoundManager::PlaySingle(sounds[engine::Random().Range(0, static_cast<int>(sounds.size()) - 1)]);
    co_await engine::Seconds(kBannerSeconds);
    banner->SetActive(false);
    setupGame();
}

void GamePlayManager::UpdateLable() {
    const int stage = GameManager::Stage();
    lblStage->SetText(Wording{"STAGE ", "المرحلة "}.Chosen() + std::to_string(stage));
    lblStage->color = stageIconNormalColor;
    lblBoss->SetText("");

    const bool isBoss = GameManager::IsBossStage();
    const auto count = static_cast<int>(stageIcons.size());
    for (int i = 0; i < count; ++i) {
        stageIcons[i]->GetObject().SetActive(!isBoss || i == count - 1);
        // With five icons, stage 7 gives 7 % 5 = 2, so icons 0 and 1 are active. The remainder is
        // at most 4, so the last icon lights up only on a boss stage, where it stands alone.
        stageIcons[i]->color = isBoss || stage % count > i ? stageIconActiveColor : stageIconNormalColor;
    }
}

void GamePlayManager::ShowClash(engine::Vec3 where) {
    engine::PlayEffect(clashParticle, where);
    cameraShake->Start();
}

void GamePlayManager::ShowBurst() {
    engine::PlayEffect(burstParticle, circleSpawnPoint->Position());
    cameraShake->Start();
}

void GamePlayManager::GameOver() {
    SoundController::instance->audioSourceForBackground->Stop();
    Counter::instance->wrongHitPanel->SetActive(false);
    showGameOverPopup();
}

void GamePlayManager::showGameOverPopup() {
    gameOverSocreLbl->SetNumber(GameManager::score());
    gameOverStageLbl->SetText(Wording{"Stage ", "المرحلة "}.Chosen() + std::to_string(GameManager::Stage()));
    // A real-time match goes straight on to the session's own pages.
    const minigames::Match& match = *TimeControl::instance->match;
    // Outside a tournament both the view and its buttons show, in an asynchronous tournament the
    // view shows without buttons, and in a real-time one neither does.
    gameOverButtons->SetActive(!match.IsTournament());
    gameOverView->SetActive(!match.IsTournament() || match.IsAsync());
}

void GamePlayManager::OpenShop() {
    SoundManager::instance->PlaybtnSfx();
    KnifeShop::intance->showShop();
}

void GamePlayManager::SettingClick() {
    SoundManager::instance->PlaybtnSfx();
    SettingUI::intance->showUI();
}

void GamePlayManager::BackToHome() {
    SoundManager::instance->PlaybtnSfx();
    engine::Scene::Load(kHomeScene);
}

void GamePlayManager::RestartGame() {
    GameControl::instance->SetRandomBotNumber();
    engine::Scene::Load(kHomeScene);
}

void GamePlayManager::FBClick() {
    SoundManager::instance->PlaybtnSfx();
}

void GamePlayManager::ShareClick() {
    SoundManager::instance->PlaybtnSfx();
}

}  // namespace KunaiThrow
