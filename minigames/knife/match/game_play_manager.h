#pragma once

#include "engine/audio/sound.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/common/camera_shake.h"

namespace KunaiThrow {

class Circle;
class Knife;

/// A boss log and what it is called.
struct Bosses {
    std::string Bossname;
    engine::Template BossTemplate;
};

/// Runs the stages of a match: sets up each log, supplies the knives and throws them at a tap.
class GamePlayManager : public engine::Component {
public:
    static inline engine::Ref<GamePlayManager> instance;

    std::vector<engine::Template> circleTemplates;
    std::vector<Bosses> BossTemplates;
    engine::Template knifeTemplate;
    engine::Template AppleTemplate;
    engine::Ref<engine::Object> circleSpawnPoint;
    engine::Ref<engine::Object> KnifeSpawnPoint;
    engine::ParticleEffect clashParticle;
    engine::ParticleEffect burstParticle;
    engine::Ref<minigames::CameraShake> cameraShake;

    /// Holds the stage's labels and icons, and is hidden until the first stage.
    engine::Ref<engine::Object> stagePanel;
    engine::Ref<engine::Label> lblStage;
    engine::Ref<engine::Label> lblBoss;
    engine::Refs<engine::Image> stageIcons;
    engine::Color stageIconActiveColor;
    engine::Color stageIconNormalColor;
    engine::Ref<engine::Object> bossFightStart;
    engine::Ref<engine::Object> bossFightEnd;
    std::vector<engine::Sound> bossFightStartSounds;
    std::vector<engine::Sound> bossFightEndSounds;
    engine::Ref<engine::Object> gameOverView;
    /// They lead out of the match without a result, so a tournament has none.
    engine::Ref<engine::Object> gameOverButtons;
    engine::Ref<engine::Label> gameOverSocreLbl;
    engine::Ref<engine::Label> gameOverStageLbl;

    /// With `isDebug`, a match starts at stage `cLevel`.
    bool isDebug = false;
    int cLevel = 1;

    engine::Ref<Circle> currentCircle;
    /// The knife that waits or flies.
    engine::Ref<Knife> currentKnife;
    std::string currentBossName;
    bool isGameStarted = false;
    /// Knives supplied in this stage.
    int totalSpawnKnife = 0;

    void startGame();
    void setupGame();
    void spawnCircle();
    /// The log has burst.
    void NextLevel();
    /// The match has ended.
    void GameOver();
    void showGameOverPopup();
    void UpdateLable();
    /// Sparks where two knives met.
    void ShowClash(engine::Vec3 where);
    void ShowBurst();

    static void OpenShop();
    static void SettingClick();
    static void BackToHome();
    static void RestartGame();
    static void FBClick();
    static void ShareClick();

private:
    void OnCreate() override;
    void OnFrame() override;
    bool OnMessage(std::string_view method, const std::string& argument) override;

    engine::Routine GenerateKnife();
    engine::Routine ShowBannerThenSetUp(engine::Ref<engine::Object> banner,
                                        std::vector<engine::Sound> sounds);
    void SupplyNextKnife();

    engine::Job supply_;
};

}  // namespace KunaiThrow
