/*
 * Builds the splash scene and the game's scene in code. AddShell adds the audio, the avatar list,
 * the REST connector and a SceneHandler, which keeps the templates of the menus and the table
 * until it is asked to show one of them. BuildLudoScene leaves that request to others, while
 * BuildMenuScene adds a component that makes it on start. The splash and the game share one helper
 * for their music, which sets up the speaker but does not play it.
 */
#include "ludo/shell/shell_scene.h"

#include "engine/audio/speaker.h"
#include "framework/look/look.h"
#include "ludo/gameplay/scene/gameplay_scene.h"
#include "ludo/net/net_scenes.h"
#include "ludo/rest/rest_api_connector.h"
#include "ludo/screens/scene/parts.h"
#include "ludo/screens/screens_scene.h"
#include "ludo/session/avatar_controller.h"
#include "ludo/shell/audio_manager.h"
#include "ludo/shell/scene_handler.h"
#include "ludo/shell/splash_screen.h"

namespace qo::ludo {
namespace {

using engine::Object;
using engine::Ref;
using engine::Speaker;

constexpr float kMusicVolume = 0.55f;
/// In the order of their ids, which the user service's pictures share.
constexpr std::array kAvatarNames{"fox",     "panda",  "lion", "owl",   "frog",  "cat",
                                  "penguin", "rabbit", "bear", "tiger", "koala", "robot"};

/// Opens the menus in a scene that the host's configuration does not reach.
class MenuOpener : public engine::Component {
    void OnStart() override { SceneHandler::Instance()->ActivateMainScene(); }
};

Ref<Speaker> AddMusic(Ref<Object> object) {
    const Ref<Speaker> music = object->Add<Speaker>();
    music->clip = engine::Sound("ludo/theme");
    music->loop = true;
    music->volume = kMusicVolume;
    return music;
}

void AddAudio() {
    const Ref<Object> object = Object::Create("AudioManager");
    const Ref<Speaker> music = AddMusic(object);
    const Ref<Speaker> click = object->Add<Speaker>();
    click->clip = engine::Sound("look/click");
    // After its speakers, which cannot play until they are enabled.
    const Ref<AudioManager> audio = object->Add<AudioManager>();
    audio->bgMusic = music;
    audio->buttonClick = click;
}

void AddAvatars() {
    const auto avatars = Object::Create("AvatarController")->Add<controller::AvatarController>();
    for (int id = 0; id < std::ssize(kAvatarNames); ++id) {
        // The id and the name together make the picture's path, so id 3 asks for "avatars/3_owl".
        // Moving a name within the list makes the code ask for other pictures.
        avatars->avatarList.push_back(
            {id, id, engine::Sprite(fmt::format("avatars/{}_{}", id, kAvatarNames[id]))});
    }
}

}  // namespace

void AddShell(engine::Template menus) {
    AddAudio();
    AddAvatars();
    Object::Create("RestApiConnector")->Add<restapi::RestApiConnector>();
    const Ref<SceneHandler> handler = Object::Create("SceneHandler")->Add<SceneHandler>();
    // With an empty template, ActivateMainScene still removes what is shown but puts nothing in
    // its place.
    handler->_mainScene = {std::move(menus)};
    handler->_gamePlayScene = {gameplay::GameplayTemplate()};
}

void BuildLudoScene() {
    AddShell(ui::MenuTemplate());
    networking::AddPersistentCanvases();
}

void BuildSplashScene() {
    const Ref<Object> canvas = engine::AddCanvas("Splash");
    look::Backdrop(canvas);
    ui::scene::Logo(canvas).At(0, 120);
    const Ref<Speaker> music = AddMusic(canvas);
    // The label and the speaker are handed over after Add. OnStart uses them, so they must be set
    // by then; OnCreate touches neither.
    const Ref<SplashScreen> splash = canvas->Add<SplashScreen>();
    splash->loadingText = look::Number(canvas, "").At(0, -360);
    splash->bgMusic = music;
}

void BuildMenuScene() {
    BuildLudoScene();
    // Last, so that the handler exists and holds its templates before the opener asks it for the
    // menus.
    Object::Create("MenuOpener")->Add<MenuOpener>();
}

}  // namespace qo::ludo
