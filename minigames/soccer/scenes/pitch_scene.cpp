/*
 * Builds the pitch that the modes share and connects its parts: ball and shooter, target, cameras,
 * shadows and banners, together with the goal, keeper and wall from other builders. AddPitch fixes
 * the order, because each step needs results of earlier ones. The keeper takes the ball and its
 * target, the wall takes the goal's check, and the cameras take the keeper, the wall and the net.
 */
#include "minigames/soccer/scenes/pitch_scene.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "framework/look/look.h"
#include "minigames/soccer/camera/camera_manager.h"
#include "minigames/soccer/camera/switch_camera.h"
#include "minigames/soccer/camera/target_tracker.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/round/simple_sound_logic.h"
#include "minigames/soccer/round/ui_manager.h"
#include "minigames/soccer/scenes/ball_shape.h"
#include "minigames/soccer/shot/ball_target.h"
#include "minigames/soccer/shot/shoot_ai.h"
#include "minigames/soccer/shot/slow_motion.h"
#include "minigames/soccer/sound/sound_manager.h"
#include "minigames/soccer/wall/defender_animation_control.h"
#include "sdk/ui/localize_text.h"

namespace SoccerStrike {
namespace {

using engine::Color;
using engine::Sprite;

constexpr float kAfterTouchLimit = 6;

Ref<ShootAI> AddBall() {
    // The centre lies one radius up, so that the ball rests on the ground at y = 0.
    const Ref<Object> ball = Object::Create("BallParent")->AddChild("Ball", {0, Shoot::kBallRadius, -22});
    ball->SetTag(tags::kBall);
    ball->Add<engine::SphereCollider>(Shoot::kBallRadius);
    // The mesh sits on a child with a tilt of its own, which leaves the rotation of the physics
    // body untouched.
    const Ref<Object> leather = ball->AddChild("Leather");
    leather->SetLocalEuler({20, 25, 10});
    leather->Add<engine::MeshRenderer>(BallShape(Shoot::kBallRadius), engine::Material{.gloss = 0.55f});

    const Ref<ShootAI> shooter = ball->Add<ShootAI>();
    shooter->_ballControlLimit = kAfterTouchLimit;
    shooter->_ball = ball->Add<engine::Body>();
    shooter->_ball->mass = 0.45f;
    shooter->_ball->angularDrag = 1.5f;
    // Keeps a fast ball from passing through a thin collider between two physics steps: at 30
    // units/s and a step of 0.02 s it moves 0.6 units at a time.
    shooter->_ball->continuous = true;
    // Without a parent the shadow does not spin with the ball.
    shooter->_ballShadow = AddShadow({}, 0.55f);
    shooter->_ballTarget = Object::Create("BallTarget");
    shooter->_multiSelection = Object::Create("BallPath")->Add<MyMultiSelection>();
    shooter->_effect = ball->Add<engine::Trail>();
    shooter->_effect->headWidth = 0.34f;
    shooter->_effect->tailWidth = 0.03f;
    shooter->_effect->color = Color::Hex(0xFFF3C0, 0.9f);
    shooter->_effect->tailTint = look::kGold.WithAlpha(0.15f);

    // The component sits on the very object that it is given as _ballTarget, the one AddPitch also
    // passes to the keeper.
    const Ref<BallTarget> target = shooter->_ballTarget->Add<BallTarget>();
    target->_ball = ball;
    target->_ballTarget = shooter->_ballTarget;
    target->_ballTargetPrevious = Object::Create("BallTargetPrevious");
    target->_endPoint = Object::Create("EndPoint");
    target->_endPoint->SetLocalEuler({90, 0, 0});
    return shooter;
}

/// On a screen narrower than `minAspect` the view grows taller, so that the whole goal stays in it.
Ref<engine::Camera> AddCamera(std::string name, float minAspect) {
    const Ref<engine::Camera> camera = Object::Create(std::move(name))->Add<engine::Camera>();
    // The front camera passes 9/16 = 0.5625. A screen of 1080 x 2400 has an aspect of 0.45, so its
    // view grows 0.5625 / 0.45 = 1.25 times as tall.
    camera->minAspect = minAspect;
    camera->nearPlane = 0.4f;
    camera->farPlane = 220;
    camera->skyTop = Color::Hex(0x120C36);
    camera->skyBottom = Color::Hex(0x7A6BFF);
    return camera;
}

void AddCameras(const GoalKeeper& keeper, const Wall& wall, Ref<engine::MeshRenderer> net) {
    const Ref<engine::Camera> front = AddCamera("MainCamera", 9 / 16.0f);
    front->GetObject().Add<TargetTracker>();
    const Ref<engine::Camera> back = AddCamera("BackCamera", 1.35f);
    back->fieldOfView = 38;
    // Only the front camera is active at the start; SwitchCamera below gets both objects.
    back->GetObject().SetActive(false);

    const Ref<CameraManager> manager = Object::Create("Cameras")->Add<CameraManager>();
    manager->_cameraMain = front->GetObject();
    manager->_cameraBack = back->GetObject();
    manager->_camerasMain = {front};
    manager->goalKeeper = keeper.GetObject();
    // The wall must have its defenders by now; AddWall fills this list before it returns.
    manager->defenders = wall._bodiesEditor;

    // Copies its cameras from the manager, so it has to follow the assignments above.
    const Ref<SwitchCamera> sides = manager->GetObject().Add<SwitchCamera>();
    sides->_cameraFront = manager->_cameraMain;
    sides->_cameraBack = manager->_cameraBack;
    sides->keeper = keeper.GetObject().Get<engine::Figure>();
    sides->net = net;
}

Ref<Object> AddBanner(Ref<Object> parent, std::string name, const char* ribbon, KUVSDK::Wording wording) {
    const auto banner = look::Picture(parent, ribbon, {900, 300}).Named(std::move(name)).At(0, -330);
    KUVSDK::Localize(look::Number(banner, "", 150).Sized(600, 200).At(0, 18), std::move(wording));
    // The label is a child of the banner and tilts with it.
    banner.Root()->SetLocalEuler({0, 0, 4});
    return banner;
}

}  // namespace

// An empty parent gives a free-standing shadow, which its user has to move. The blot is a child
// turned by 90 degrees to lie flat, so the outer object keeps plain axes. It floats 0.012 above
// the ground, because two surfaces at the same height would flicker.
Ref<Object> AddShadow(Ref<Object> parent, float width) {
    const Ref<Object> shadow = Object::Create("Shadow", parent);
    const Ref<Object> blot = shadow->AddChild("Blot", {0, 0.012f, 0});
    blot->SetLocalEuler({90, 0, 0});
    blot->Add<engine::SpriteRenderer>(Sprite("soccer/shadow"), -1)->size = Vec2{width};
    return shadow;
}

Ref<Object> AddPitch() {
    Object::Create("SoundManager")->Add<SoundManager>();
    const GoalParts goal = AddGoal(AddStadium());
    const Ref<ShootAI> shooter = AddBall();
    const Ref<GoalKeeper> keeper = AddKeeper(shooter->GetObject(), shooter->_ballTarget);
    const Ref<Wall> wall = AddWall(*goal.check);
    // Defenders are created inactive, so the search has to ask for all of them and not just the
    // active ones.
    shooter->defenders = wall->GetObject().GetAllInChildren<DefenderAnimationControl>(engine::Among::All);
    AddCameras(*keeper, *wall, goal.net);
    Object::Create("SlowMotion")->Add<SlowMotion>();

    // The canvas comes after the players and cameras; the safe area made here is what a mode puts
    // its own widgets on.
    const Ref<Object> safeArea = look::SafeArea(engine::AddCanvas("Canvas"));
    const Ref<UIManager> banners = safeArea->Add<UIManager>();
    banners->goalPanel = AddBanner(safeArea, "GoalBanner", "soccer/ribbon_goal", {"GOAL!", "هدف!"});
    banners->missPanel = AddBanner(safeArea, "MissBanner", "soccer/ribbon_miss", {"MISS", "ضاعت"});
    Object::Create("Results")->Add<SimpleSoundLogic>();
    return safeArea;
}

}  // namespace SoccerStrike
