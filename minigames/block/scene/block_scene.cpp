#include "engine/device/device.h"
#include "framework/look/look.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/demo_game.h"
#include "minigames/block/register.h"
#include "minigames/block/rules/text_formats.h"
#include "minigames/block/scene/templates.h"
#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/background_music.h"
#include "minigames/block/shell/coins.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/game_info.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/stack_manager.h"
#include "minigames/common/match_scene.h"

namespace BlockBuilder {

namespace {

using engine::Object;
using engine::Ref;

constexpr int kMatchSeconds = 90;
constexpr int kTimedModeSeconds = 120;
constexpr const char* kMusic = "block/theme";
constexpr float kMusicVolume = 0.6f;

KUVSDK::GamePresentation Presentation() {
    return {
        .title = {"Block Builder", "بنّاء المكعبات"},
        .logo = "block/logo",
        .accent = engine::Color::Hex(0x35C8E0),
        .tutorial = {{"block/tutorial_drag",
                      {"Drag shapes onto the board. Each square scores 5.",
                       "اسحب الأشكال إلى اللوحة. كل مربع يساوي 5 نقاط."}},
                     {"block/tutorial_lines",
                      {"Fill a row or a column to clear it. Several lines at once score far more!",
                       "املأ الصفوف والأعمدة لمسحها. مسح عدة خطوط معًا يمنحك نقاطًا أكثر بكثير!"}},
                     {"block/tutorial_room",
                      {"Keep room for the big ones: when none of your shapes fits, you are stuck!",
                       "اترك مساحة للأشكال الكبيرة: تتوقف عندما لا يتسع أي شكل."}}},
        // It steps back by no more than the smallest move scores, so an active player never sees it below 0.
        .botData = {.TotalGameTime = kMatchSeconds,
                    .MinBotScore = {700, 1300},
                    .botIncreaseAmount = 10,
                    .botDecreaseAmount = -5,
                    .minTimeSyncScore = 2,
                    .maxTimeSyncScore = 4},
        // The board and the tray fill a 9:16 screen, and a taller one has room above the clock row and below
        // the tray. The strip goes there or over the clock row, which tells no more than the match clock; the
        // box there or over the foot of the tray, which nobody drags from while away.
        .portraitNotices = {.offline = {engine::anchor::kTop, {0, -300}},
                            .pause = {engine::anchor::kBottom, {0, 150}}},
    };
}

void AddGameInfo(Ref<Object> managers, Venue venue) {
    const auto info = managers->Add<GameInfo>();
    for (const GameMode mode :
         {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE, GameMode::CHALLENGE}) {
        // Both players of a match must play the same game.
        const bool isOffered = venue == Venue::FreePlay || mode == GameMode::TIMED;
        info->gameModesInfo.push_back(
            {NameOf(mode), mode, static_cast<int>(info->gameModesInfo.size()), isOffered});
    }
    info->ReviewURL_Google = engine::Device::Option(GameInfo::kReviewUrlOption);
}

void AddAudio(Ref<Object> managers, Ref<engine::Speaker> musicSpeaker) {
    const auto audio = managers->Add<AudioManager>();
    audio->audioSource = managers->Add<engine::Speaker>();
    audio->clickSound = engine::Sound("look/click");
    audio->gameOverSound = engine::Sound("block/over");

    const auto music = managers->Add<BackgroundMusic>();
    music->BGMusicMain = engine::Sound(kMusic);
    music->CurrentAudioSource = musicSpeaker;
    musicSpeaker->volume = kMusicVolume;
}

/// Adds the managers, the cave and the menu, and returns the group that shows or hides the last two.
Ref<engine::Group> AddPuzzle(Venue venue, Ref<engine::Speaker> musicSpeaker) {
    // First in the scene, so that they are ready when the menu is created.
    const Ref<Object> managers = Object::Create("Managers");
    AddGameInfo(managers, venue);
    AddAudio(managers, musicSpeaker);
    managers->Add<CurrencyManager>();

    const auto stack = managers->Add<StackManager>();
    stack->resources = Dialogs(venue);
    stack->resources.push_back(MainWindow());
    stack->resources.push_back(PlayWindow(venue, kTimedModeSeconds));

    const Ref<Object> canvas = engine::AddCanvas("Puzzle");
    look::Backdrop(canvas)->sprite = engine::Sprite("block/cave");
    const Ref<Object> windows = look::Layer(canvas, "Windows");
    managers->Add<GameController>()->UICanvas = windows;
    managers->Add<InputManager>()->pointerDispatcher = windows->Add<engine::Group>();
    engine::Instantiate(MainWindow(), windows);
    return canvas->Add<engine::Group>();
}

void BuildTournament() {
    const Ref<minigames::Match> match = minigames::AddTournament(Presentation(), kMusic);
    match->formatClock = FormatClock;
    match->submitDelaySeconds = 1.2f;

    const Ref<engine::Group> stage = AddPuzzle(Venue::Tournament, match->music);
    const auto session = Object::Create("Session")->Add<DemoGame>();
    session->match = match;
    session->stage = stage;
    session->timer = session->GetObject().Add<Timer>();
    session->timer->match = match;
    session->timer->MaxTimeCounter = kMatchSeconds;
}

void BuildFreePlay() {
    AddPuzzle(Venue::FreePlay, Object::Create("Music")->Add<engine::Speaker>());
}

}  // namespace

}  // namespace BlockBuilder

void block::Register() {
    engine::Scene::Register("block", "BlockBuilder", BlockBuilder::BuildTournament);
    engine::Scene::Register("block", "BlockBuilderMenu", BlockBuilder::BuildFreePlay);
}
