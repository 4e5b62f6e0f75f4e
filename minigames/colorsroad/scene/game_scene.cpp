/*
 * Puts the whole scene together: the match, the shared game state, the road, the player, the
 * camera, the sceneries and the run's display. The Add functions make objects and hand back what
 * later steps need, so their order follows from their arguments. The Bind functions and AddSounds
 * then join these parts through the events in Singletons. From there on a touched ball or gate
 * raises an event, and the score, animation, sound and display answer it without knowing of one
 * another.
 */
#include "minigames/colorsroad/scene/game_scene.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/sunlight.h"
#include "minigames/colorsroad/player/ball_sensor.h"
#include "minigames/colorsroad/player/color_manager.h"
#include "minigames/colorsroad/player/input_manager.h"
#include "minigames/colorsroad/player/player_game_play.h"
#include "minigames/colorsroad/player/player_movement.h"
#include "minigames/colorsroad/player/player_score.h"
#include "minigames/colorsroad/scene/hud_scene.h"
#include "minigames/colorsroad/scene/road_scene.h"
#include "minigames/colorsroad/show/animation_manager.h"
#include "minigames/colorsroad/show/audio_manager.h"
#include "minigames/colorsroad/show/camera_shake.h"
#include "minigames/colorsroad/show/chase_camera.h"
#include "minigames/colorsroad/show/environment_switcher.h"
#include "minigames/colorsroad/show/rolling_ball.h"
#include "minigames/colorsroad/singletons.h"
#include "minigames/colorsroad/start_session.h"
#include "minigames/common/match_scene.h"

namespace ColorsRoad {

namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Sound;
using minigames::Match;

// Goes to the bot as well as to the session, so that both reckon with a match of the same length.
constexpr int kMatchSeconds = 100;
/// Every mark for praise is a multiple of it, so a run meets each one exactly.
constexpr int kPointsPerBall = 25;
// The camera draws nothing beyond this, and the fog is full 5 before it, at 75, so that the road
// comes out of the haze instead of popping up.
constexpr float kSightDistance = 80;
/// At the starting speed, a drag over a third of the screen changes lane.
constexpr float kSteeringGain = 52;

struct Environment {
    const char* sky;
    /// The sky's colour along its horizon, into which the road fades.
    Color haze;
    Color skyLight;
};

// AddEnvironments makes one object of each entry and keeps their order, so another scenery needs
// no more than another entry here.
constexpr Environment kEnvironments[] = {
    {"colorsroad/sky_day", Color::Hex(0xC4E6FF), {0.62f, 0.65f, 0.72f}},
    {"colorsroad/sky_dusk", Color::Hex(0xFFB49C), {0.7f, 0.58f, 0.64f}},
    {"colorsroad/sky_night", Color::Hex(0x6A52C8), {0.52f, 0.52f, 0.72f}},
};

// The tutorial spells out the 25 points of kPointsPerBall in both languages, so the texts have to
// change along with that constant.
KUVSDK::GamePresentation Presentation() {
    return {.title = {"Colour Road", "طريق الألوان"},
            .logo = "colorsroad/logo",
            .accent = kBallColors[0],
            .tutorial = {{"colorsroad/tutorial_steer",
                          {"Drag sideways to steer. Each ball of your own colour is worth 25 points.",
                           "اسحب جانبًا لتوجيه الكرة. كل كرة من لونك تساوي 25 نقطة."}},
                         {"colorsroad/tutorial_gate",
                          {"A gate gives you its colour, and every leap makes you faster.",
                           "البوابة تمنحك لونها، وكل قفزة تزيد سرعتك."}},
                         {"colorsroad/tutorial_avoid",
                          {"Keep clear of the other colours: in a solo battle each one costs a life.",
                           "ابتعد عن الألوان الأخرى: في التحدي الفردي تكلفك كل كرة محاولة."}}},
            .botData = {.TotalGameTime = kMatchSeconds, .MinBotScore = {1200, 2200}},
            // Both in the sky, over the road's far end.
            .portraitNotices = {.offline = {engine::anchor::kTop, {0, -260}},
                                .pause = {engine::anchor::kTop, {0, -445}}}};
}

/// The parts of the player, from the outside in: each moves within the one before.
struct Player {
    // Sits on the outermost object and so carries all the rest along.
    Ref<PlayerFollower> follower;
    // Writes the sideways offset, on an object of its own within the runner.
    Ref<PlayerMovement> movement;
    // Has the object inside the steered one, so that a leap and the steering add up instead of
    // overwriting each other.
    Ref<PlayerGamePlay> hops;
    Ref<AnimationManager> animation;
    // Puts the look for the current colour under the rolling object.
    Ref<ColorManager> colors;
};

// The sensor finds balls and gates by overlap: as a trigger it pushes nothing, and as a kinematic
// body it is moved by its parents and not by forces.
void AddSensor(Ref<Object> object, Ref<Match> match) {
    object->Add<BallSensor>()->match = match;
    object->Add<engine::SphereCollider>(kSensorRadius)->isTrigger = true;
    const auto body = object->Add<engine::Body>();
    body->isKinematic = true;
    // Without this, a fast ball could pass through a thin trigger, such as a gate's threshold of
    // 0.2, between two physics steps.
    body->continuous = true;
    body->interpolate = false;
}

// The pulse is played on `swelling` and not on `mesh`, whose scale is the ball's diameter. An
// animated scale there would replace the diameter with values around 1.
Ref<AnimationManager> AddAnimation(Ref<Object> mesh, Ref<Object> swelling) {
    const auto animation = mesh->Add<AnimationManager>();
    animation->Mesh = mesh;
    animation->animator = swelling->Add<engine::Animator>();
    // ColorAnim swells to 1.3 within 0.07 seconds, is back to 1 at 0.25, and then falls back to
    // Idle.
    animation->animator->AddState("Idle", engine::Clip(1).Looping())
        .AddState("ColorAnim", engine::Clip().ScaleEvenly({}, {{0, 1}, {0.07f, 1.3f}, {0.25f, 1}}), "Idle");
    animation->particles = mesh->Add<engine::ParticleEmitter>(
        engine::ParticleEffect{.sprites = {engine::Sprite("look/sparkle"), engine::Sprite("look/disc")},
                               .burst = 26,
                               .spreadDegrees = 85,
                               .flat = false,
                               .followObject = true,
                               .lifeSeconds = {0.3f, 0.55f},
                               .speed = {3, 7},
                               .size = {0.18f, 0.42f},
                               .gravity = {0, -6, 0},
                               .drag = 3,
                               .endScale = 0.3f});
    // The burst waits to be asked for, rather than going off as soon as the player appears.
    animation->particles->playOnEnable = false;
    return animation;
}

// Nests one object for each kind of movement: along the road, sideways, up and down, swelling and
// rolling. Each writes to its own transform, and the ball shows the sum.
Player AddPlayer(Ref<PathSystem> road, Ref<Match> match, const Props& props) {
    const Ref<Object> runner = Object::Create("Runner");
    const Ref<Object> steered = runner->AddChild("Player");
    const Ref<Object> hopping = steered->AddChild("Hop");
    // The objects above lie in the path's rolled frame; from here on y is up again.
    const Ref<Object> mesh = AddUpright(hopping, "Mesh");
    const Ref<Object> swelling = mesh->AddChild("Swell");
    const Ref<Object> rolling = swelling->AddChild("Roll");
    // The ball's mesh has a radius of 0.5, so its scale is the diameter. PlayerMovement::OnStart
    // relies on this when it takes off half of it.
    mesh->SetLocalScale(2 * kBallRadius);
    // Hangs beside the mesh, not in it, so that it leaps with the ball while neither the ball's
    // scale nor its swelling changes the sensor's radius.
    AddSensor(hopping->AddChild("Sensor"), match);

    const Player player{runner->Add<PlayerFollower>(), steered->Add<PlayerMovement>(),
                        hopping->Add<PlayerGamePlay>(), AddAnimation(mesh, swelling),
                        mesh->Add<ColorManager>()};
    player.follower->pathSystem = road;
    player.movement->pathSystem = road;
    player.movement->mesh = mesh;
    player.movement->activateVibration = true;
    player.hops->jumpSequences = {{0.18f, -1}, {0.08f, -0.2f}};
    player.colors->balls = props.PlayerLooks();
    player.colors->meshParent = rolling;

    const auto roll = rolling->Add<RollingBall>();
    roll->follower = player.follower;
    // Belongs to the steered object and not to the hopping one: the shadow follows the ball
    // sideways but stays down on the road during a leap.
    roll->shadow = AddShadow(AddUpright(steered, "Ground"));
    return player;
}

// The camera has a mount of its own outside the player's objects, so it does not inherit the
// steering or the hops. The mount is given the runner and the rig the steered player, each to
// follow in its own way.
Ref<engine::Camera> AddCamera(const Player& player) {
    const Ref<Object> mount = Object::Create("CameraMount");
    mount->Add<CameraMount>()->runner = player.follower->GetObject();

    // Looking down by 20 degrees from a height of 3.7, the middle of the view meets the mount's
    // level about 10 ahead of the eye, which is nearly 5 ahead of the mount.
    const Ref<Object> eye = mount->AddChild("Camera", {0, 3.7f, -5.4f});
    eye->SetLocalEuler({20, 0, 0});
    const auto rig = eye->Add<CameraRig>();
    rig->player = player.movement->GetObject();
    // AddPlayer leaves this reference empty. It has to be set before a wrong ball is hit, as
    // OnHitWrongBall uses it without a check.
    player.movement->cameraShake = eye->Add<CameraShake>();
    player.movement->cameraShake->rig = rig;

    const auto camera = eye->Add<engine::Camera>();
    camera->fieldOfView = 66;
    camera->minAspect = 9.0f / 16;
    camera->nearPlane = 0.5f;
    camera->farPlane = kSightDistance;
    return camera;
}

// Gives each scenery its own sky, light and fog on one object, so that switching the object
// switches all three together.
Ref<EnvironmentSwitcher> AddEnvironments(Ref<engine::Camera> camera) {
    // On the camera's mount, so that the balls are lit from the front whichever way the road turns.
    const Ref<Object> parent = camera->GetObject().Parent()->AddChild("Environments");
    const auto switcher = parent->Add<EnvironmentSwitcher>();
    for (const Environment& environment : kEnvironments) {
        const Ref<Object> object = switcher->environments.emplace_back(parent->AddChild("Environment"));
        // All of them start switched off, so that no two suns shine at once before the first is
        // chosen.
        object->SetActive(false);
        object->SetLocalEuler({52, 32, 0});
        const auto sky = object->Add<Sky>();
        sky->camera = camera;
        sky->picture = engine::Sprite(environment.sky);

        const auto light = object->Add<engine::Sunlight>();
        light->color = {0.5f, 0.48f, 0.44f};
        light->skyLight = environment.skyLight;
        light->groundLight = {0.5f, 0.44f, 0.56f};
        // The light casts no shadows; the balls bring a painted one from AddShadow.
        light->shadowStrength = 0;
        light->fogStart = 22;
        light->fogEnd = kSightDistance - 5;
        // The same colour as the sky's horizon, or the far end of the road would stand out against
        // it.
        light->fogColor = environment.haze;
    }
    // Taking the first segment already moves on by one.
    switcher->currentIndex = switcher->environments.size() - 1;
    return switcher;
}

// Effects get a speaker of their own, while the music stays on the one that the match already has.
void AddSounds(Singletons& game, Ref<Match> match) {
    const auto audio = game.GetObject().Add<AudioManager>();
    audio->match = match;
    audio->correctBall = Sound("colorsroad/collect");
    audio->wrongBall = Sound("colorsroad/wrong");
    audio->ballColorChanged = Sound("colorsroad/gate");
    audio->sfxSource = game.GetObject().Add<engine::Speaker>();
    audio->musicSource = match->music;
    audio->musicVolume = 60;

    game.gamePlayEvents.hitRightBall.Listen(*audio, &AudioManager::PlayCorrectBall);
    game.gamePlayEvents.hitWrongBall.Listen(*audio, &AudioManager::PlayWrongBall);
    // The event carries the gate's colour, which the sound has no use for, so a lambda drops it.
    game.gamePlayEvents.hitJumpPowerUp.Listen(*audio, [audio](int) { audio->PlayBallColorChanged(); });
}

// Joins what the sensor meets to what the player does. The events must exist on `game`, and its
// playerScore must be set before the first ball is hit.
void BindPlayer(Singletons& game, const Player& player) {
    Singletons::GamePlayEvents& events = game.gamePlayEvents;
    events.hitRightBall.Listen(game, [&game, animation = player.animation] {
        // Counts just while the match is playing, as PlayerScore checks; the burst below comes in
        // either case.
        game.playerScore->AddScore(kPointsPerBall);
        // Set anew for each ball, since a gate may have changed the colour since the last burst.
        animation->particles->effect.colors = {kBallColors.at(game.currentColorIndex), engine::kWhite};
        animation->OnHitRightBall();
    });
    events.hitWrongBall.Listen(*player.movement, &PlayerMovement::OnHitWrongBall);
    events.hitJumpPowerUp.Listen(*player.colors, &ColorManager::ChangeColor);
    events.hitJumpPowerUp.Listen(*player.hops, &PlayerGamePlay::OnHitJumpPowerUp);
    // Clears isPlay, at which PlayerMovement stops steering.
    game.gameManagementEvents.onEndGame.Listen(*player.movement, &PlayerMovement::EndGame);
}

void BindHud(Singletons& game, const Hud& hud) {
    // PlayerScore triggers states by the words in kPraises, and AddPraise names its states by the
    // same list.
    game.playerScore->scoreAnim = hud.praise;
    game.gamePlayEvents.hitRightBall.Listen(game, [hud] {
        // The number is set first, so that the animation does not open with an old or empty label.
        hud.points->SetScore(kPointsPerBall);
        hud.points->Show();
    });
    game.gamePlayEvents.hitWrongBall.Listen(game, [hud] { hud.flashes->Trigger("Hurt"); });
    game.onChangeEnvironment.Listen(game, [&game, hud] {
        // A change of scenery outside play, such as while the scene is being set up, passes
        // without flash or sound.
        if (!game.isPlay) return;
        hud.flashes->Trigger("Flash");
        minigames::PlaySound("colorsroad/leap");
    });
}

}  // namespace

void BuildGameScene() {
    // At least one step in every frame, so that a ball is collected the moment it is reached.
    engine::Time::SetFixedStep(1.0f / 61);
    // Comes first, because the score, the sensor, the session and the sounds are all given this
    // match.
    const Ref<Match> match = minigames::AddTournament(Presentation(), "colorsroad/music");

    const Ref<Object> object = Object::Create("Game");
    // Holds the state that PlayerMovement and PathSystem reach through Singletons::instance, so it
    // is made before the road and the player.
    Singletons& game = *object->Add<Singletons>();
    game.snappiness = 0.55f;
    game.playerScore = object->Add<PlayerScore>();
    game.playerScore->match = match;
    object->Add<InputManager>()->movementSpeed = kSteeringGain;

    const auto session = object->Add<StartSession>();
    session->match = match;
    session->gameDurationInSec = kMatchSeconds;
    game.gameManagementEvents.onEndGame.Listen(*session, &StartSession::OnEndGame);

    const Props props;
    const Player player = AddPlayer(AddRoad(props), match, props);
    // From the inside out: the camera needs the player, and the sceneries need the camera. On the
    // way, AddCamera also gives the player its cameraShake.
    game.onChangeEnvironment.Listen(*AddEnvironments(AddCamera(player)), &EnvironmentSwitcher::ShowNext);
    BindPlayer(game, player);
    BindHud(game, AddHud());
    AddSounds(game, match);
}

}  // namespace ColorsRoad
