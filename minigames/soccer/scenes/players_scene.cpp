/*
 * Builds the keeper and the wall's pool of defenders from figures, and gives them colliders,
 * shadows and animations. The colliders hang on the joints and so follow the animated limbs.
 * AddKeeper also creates a second skeleton, the clone, and keeps its animator in _animatorSave.
 * AddLevels reads both animators from the keeper, so it runs after they are assigned. AddWall
 * takes its poles from the goal and leaves the defenders inactive.
 */
#include "engine/animation/animation_recorder.h"
#include "engine/animation/animator.h"
#include "engine/figure/figure.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders_3d.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/keeper/goal_keeper_clone.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"
#include "minigames/soccer/keeper/goal_keeper_root_motion.h"
#include "minigames/soccer/keeper/keeper_moves.h"
#include "minigames/soccer/scenes/pitch_scene.h"
#include "minigames/soccer/shot/shoot.h"
#include "minigames/soccer/support/shadow_control.h"
#include "minigames/soccer/wall/defender_animation_control.h"
#include "minigames/soccer/wall/wall.h"

namespace SoccerStrike {
namespace {

using engine::Animator;
using engine::Color;
using engine::Figure;

constexpr float kBodyBounce = 0.4f;
/// How much quicker each level's keeper moves than the one before.
constexpr float kSpeedPerLevel = 0.02f;

/// The skin and hair of each defender of the pool.
constexpr std::pair<std::uint32_t, std::uint32_t> kDefenderLooks[] = {{0xF0BE98, 0xD9A441},
                                                                      {0x8A5636, 0x17110E},
                                                                      {0xD9A074, 0x2E1D14},
                                                                      {0xF2C6A4, 0x9C4522},
                                                                      {0x633C26, 0x17110E}};

/// A capsule along the joint's y axis, with its middle at `y`.
void AddFlesh(Object& joint, const char* tag, float radius, float length, float y) {
    // The tag goes on the joint that carries the collider, so that whatever the ball touches can
    // be told apart by its tag.
    joint.SetTag(tag);
    const auto collider = joint.Add<engine::CapsuleCollider>(radius, length);
    collider->center = {0, y, 0};
    collider->bounce = kBodyBounce;
}

void AddKeeperColliders(const Figure& figure) {
    // Kinematic, so that the animation moves the keeper and the ball's impact does not push it.
    figure.GetObject().Add<engine::Body>()->isKinematic = true;
    AddFlesh(*figure.chest, tags::kKeeper, 0.21f, 1, 0.3f);
    // Limbs hang down from their joints, hence the negative middles. An arm gets one capsule, on
    // its middle joint; a leg gets one on the root and one on the middle.
    for (const Figure::Limb& arm : figure.arms) AddFlesh(*arm.middle, tags::kKeeper, 0.11f, 0.56f, -0.17f);
    for (const Figure::Limb& leg : figure.legs) {
        AddFlesh(*leg.root, tags::kKeeper, 0.11f, 0.56f, -0.2f);
        AddFlesh(*leg.middle, tags::kKeeper, 0.1f, 0.52f, -0.22f);
    }
}

ArmSystem ArmOf(const Figure& figure, Figure::Side side) {
    // The joints run from root to tip. All three have the same type, so a swapped pair would still
    // compile.
    return {figure.arms[side].root, figure.arms[side].middle, figure.arms[side].tip};
}

// The clone has a skeleton and an animator but gets no body or colliders here, so the ball cannot
// hit it. Its animator receives the stretch moves only, while the keeper's own gets
// AddKeeperMoves.
Ref<Animator> AddClone() {
    const Ref<Object> object = Object::Create("GoalKeeperClone");
    object->SetLocalEuler({0, 180, 0});
    object->AddChild(kKeeperFooting);
    const Ref<Figure> skeleton = object->Add<Figure>();
    const Ref<GoalKeeperClone> clone = object->Add<GoalKeeperClone>();
    clone->_pointLeft = skeleton->arms[Figure::kLeftSide].tip;
    clone->_pointRight = skeleton->arms[Figure::kRightSide].tip;
    const Ref<Animator> animator = object->Add<Animator>();
    AddKeeperStretch(*animator);
    return animator;
}

void AddLevels(const GoalKeeper& keeper) {
    const Ref<GoalKeeperLevel> levels = keeper.GetObject().Add<GoalKeeperLevel>();
    levels->_animator = keeper._animator;
    levels->_animatorClone = keeper._animatorSave;
    // The bound is inclusive, so that the highest level has an entry too and the index equals the
    // level. The speed is 1 at level 0 and 1 + 0.02 * 5 = 1.1 at level 5.
    for (int level = 0; level <= levels->getMaxLevel(); ++level) {
        levels->_animatorControllers.push_back({1 + kSpeedPerLevel * static_cast<float>(level)});
    }
    // Copied after the loop, so that the clone runs at the same speed as the keeper on each level.
    levels->_animatorControllerClones = levels->_animatorControllers;
}

Ref<Object> AddDefender(Ref<Object> wall, Color skin, Color hair) {
    const Ref<Object> defender = wall->AddChild("Defender");
    defender->SetLayer(Shoot::kUnaimableLayer);
    // Starts hidden as part of the pool, which is why searches for defenders have to use
    // Among::All.
    defender->SetActive(false);
    defender->Add<engine::Body>()->isKinematic = true;
    // The shadow belongs to the defender and not to the model, so a move that lifts the model
    // leaves it on the ground.
    AddShadow(defender, 1.1f);

    const Ref<Object> model = defender->AddChild("Model");
    const Color red = Color::Hex(0xE5323F);
    const Ref<Figure> figure = model->Add<Figure>(engine::Outfit{
        .skin = skin, .hair = hair, .shirt = red, .shorts = Color::Hex(0x1F2A6B), .socks = red});
    // One capsule at the hips stands for the whole defender, unlike the keeper with one per limb
    // segment.
    AddFlesh(*figure->hips, tags::kDefender, 0.26f, 1.75f, -0.04f);
    DefenderAnimationControl::AddMoves(*model->Add<Animator>());
    defender->Add<DefenderAnimationControl>()->DefenderAnimator = model;
    return defender;
}

}  // namespace

Ref<GoalKeeper> AddKeeper(Ref<Object> ball, Ref<Object> ballTarget) {
    const Ref<Object> object = Object::Create("GoalKeeper");
    const Color yellow = Color::Hex(0xFFD21F);
    const Ref<Figure> figure = object->Add<Figure>(engine::Outfit{.shirt = yellow,
                                                                  .shorts = Color::Hex(0x24243A),
                                                                  .socks = yellow,
                                                                  .gloves = engine::kWhite,
                                                                  .longSleeves = true});
    WearNumber(*figure, 1);
    AddKeeperColliders(*figure);
    const Ref<ShadowControl> shadow = object->Add<ShadowControl>();
    shadow->mainObject = object->AddChild(kKeeperFooting);
    // Has no parent, so it does not turn or tilt with the keeper; ShadowControl holds it together
    // with the footing it belongs to.
    shadow->shadow = AddShadow({}, 1.7f);

    const Ref<GoalKeeper> keeper = object->Add<GoalKeeper>();
    keeper->_ball = ball;
    keeper->_ballTarget = ballTarget;
    // Both animators have to be set before AddKeeperMoves and AddLevels, which use them.
    keeper->_animator = object->Add<Animator>();
    keeper->_animatorSave = AddClone();
    keeper->armLeft = ArmOf(*figure, Figure::kLeftSide);
    keeper->armRight = ArmOf(*figure, Figure::kRightSide);
    // Pairs of input and weight: this one climbs from 0 to 1 at 0.6 and stays there, the next
    // falls from 1 at distance 0 to 0 at distance 8.
    keeper->movraFreeHitWeight = {{0, 0}, {0.6f, 1}, {1, 1}};
    keeper->distanceWeight = {{0, 1}, {8, 0}};
    keeper->_weight = 0.3f;
    AddKeeperMoves(*keeper->_animator);

    object->Add<engine::AnimationRecorder>();
    object->Add<GoalKeeperHorizontalFly>()->_curve = {{0.1f, 0}, {0.85f, 1}};
    object->Add<GoalKeeperRootMotion>();
    AddLevels(*keeper);
    return keeper;
}

Ref<Wall> AddWall(const GoalDetermine& goal) {
    const Ref<Wall> wall = Object::Create("Wall")->Add<Wall>();
    wall->_poleLeft = goal._poleLeft;
    wall->_poleRight = goal._poleRight;
    for (const auto& [skin, hair] : kDefenderLooks) {
        // The pool is as large as the table of looks, so one more pair there adds one more
        // defender.
        wall->_bodiesEditor.push_back(AddDefender(wall->GetObject(), Color::Hex(skin), Color::Hex(hair)));
    }
    // Has to follow the loop, or the list would be empty. Among::All includes the figures of
    // inactive defenders.
    wall->_renderers = wall->GetObject().GetAllInChildren<Figure>(engine::Among::All);
    // Comes after the list of figures is filled, so that the uniform has figures to go on.
    wall->setWallUniform(Country::Spain);
    return wall;
}

}  // namespace SoccerStrike
