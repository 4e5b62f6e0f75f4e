#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/look/theme.h"
#include "minigames/bowling/ball.h"
#include "minigames/bowling/camera_follow.h"
#include "minigames/bowling/lane.h"
#include "minigames/bowling/pins_weight.h"
#include "minigames/bowling/player_timer.h"
#include "minigames/bowling/props.h"
#include "minigames/bowling/scenes.h"
#include "minigames/bowling/score.h"
#include "minigames/bowling/steady_lens.h"
#include "minigames/common/camera_shake.h"
#include "minigames/common/match_scene.h"

namespace bowling {
namespace {

using engine::Object;
using engine::Ref;

constexpr int kRollSeconds = 15;
constexpr float kStepSeconds = 1.0f / 120;
/// The lane is about seven times life size, so the pins need more than the usual pull to fall briskly.
constexpr float kGravity = 30;
/// Units a second, as the ball leaves the hand.
constexpr float kThrowSpeed = 30;

KUVSDK::GamePresentation Presentation() {
    return {.title = {"Bowling", "البولينغ"},
            .logo = "bowling/logo",
            .accent = look::kSky,
            .tutorial = {{"bowling/tutorial_place",
                          {"Drag the ball sideways to choose your line.", "اسحب الكرة جانبًا لتختار مسارك."}},
                         {"bowling/tutorial_swing",
                          {"Pull back, swipe forward and let go. The ball curves the way the arrow points.",
                           "اسحب للخلف ثم ادفع للأمام وأفلت. تنحني الكرة في اتجاه السهم."}},
                         {"bowling/tutorial_strike",
                          {"Hit just beside the front pin. Strikes and spares earn a bonus over five frames.",
                           "صوّب بجانب القارورة الأولى. إسقاط القوارير كلها يمنحك مكافأة خلال خمسة أدوار."}}},
            .asyncTimeBased = true,
            // The camera shows more of the lane on a taller screen, so the gaps follow the height: the
            // strip between the pins and the arrows, the box between the arrows and the ball.
            .portraitNotices = {.offline = {{0.5f, 0.492f}, {0, 296}}, .pause = {{0.5f, 0.483f}, {0, -98}}}};
}

Ref<ball> AddPlayersBall(Ref<Object> alley) {
    const Ref<Object> object = AddBall(alley);
    const auto thrown = object->Add<ball>();
    thrown->body = object->Get<engine::Body>();
    thrown->lane = alley;
    thrown->hitEffectParticle = AddSparkles(alley);
    thrown->ballHitEffect = AddFlash(object);
    thrown->bowling1 = engine::Sound("bowling/roll");
    thrown->pinhit = engine::Sound("bowling/crash");
    thrown->Force = thrown->body->mass * kThrowSpeed / kStepSeconds;
    thrown->xBoundary = lane::kHalfWidth - lane::kBallRadius;
    thrown->xRotationFactor = glm::degrees(1 / lane::kBallRadius);
    thrown->yRotationFactor = lane::kSwingDegreesPerUnit;
    thrown->minShootingAngle = -40;
    thrown->maxShootingAngle = 28;
    // A drag begins only once the finger has clearly moved, so its first step already tells its direction.
    thrown->maxStepsCheck = 0;
    AddThrowGuides(*thrown);
    return thrown;
}

Ref<CameraFollow> AddCamera(Object& alley) {
    // The mount keeps half a unit beside the ball. Its rail makes up for that, so the player sights
    // straight over the ball.
    constexpr float kRailX = 0.5f;
    const Ref<Object> mount =
        alley.AddChild("CameraRail", {kRailX, 0, 0})->AddChild("CameraMount", {-kRailX, 6, 9});
    mount->SetLocalEuler({17.5f, 180, 0});
    const auto follow = mount->Add<CameraFollow>();
    follow->cameraShake = mount->Add<minigames::CameraShake>();
    follow->movingCamPostion = alley.AddChild("RidingMarker", {0, 4.8f, 6.5f});
    follow->endPoint = alley.AddChild("EndPoint", {0, 5.6f, -32.5f});
    follow->endPoint->SetLocalEuler({4, 180, 0});

    const Ref<Object> object = Object::Create("Camera");
    const auto lens = object->Add<SteadyLens>();
    lens->mount = mount;
    follow->Returned.Listen(*lens, &SteadyLens::Cut);

    const auto camera = object->Add<engine::Camera>();
    camera->fieldOfView = 52;
    camera->minAspect = 9.0f / 16;
    camera->nearPlane = 1;
    camera->farPlane = 100;
    camera->skyTop = camera->skyBottom = engine::Color::Hex(0x0E0930);
    return follow;
}

}  // namespace

void BuildGameScene() {
    engine::Time::SetFixedStep(kStepSeconds);
    engine::Physics::SetGravity(-engine::kUp * kGravity);
    const Ref<minigames::Match> match = minigames::AddTournament(Presentation(), "bowling/music");
    const Ref<Object> alley = AddAlley();
    AddSpectators(alley);

    const Ref<Object> game = Object::Create("Game");
    const auto controller = game->Add<score>();
    controller->match = match;
    controller->pinBehaviours = AddPins(alley)->pins;
    controller->ball = AddPlayersBall(alley);
    controller->ball->match = match;

    const Ref<CameraFollow> camera = controller->ball->cameraFollow = AddCamera(*alley);
    camera->ballBehaviour = controller->ball;
    camera->score = controller;

    const auto rollClock = game->Add<PlayerTimer>();
    rollClock->match = match;
    rollClock->scoreObj = controller;
    rollClock->timeOut = kRollSeconds;
    AddScoreDisplays(*controller, *rollClock);
}

}  // namespace bowling
