/*
 * Sets the log switch from the loaded settings on creation, and on start plays the music if its
 * switch is on, runs the dots and loads the menu scene after a fixed time.
 */
#include "ludo/shell/splash_screen.h"

#include "engine/audio/speaker.h"
#include "engine/core/log_switch.h"
#include "engine/core/scene.h"
#include "ludo/shell/global_settings.h"
#include "ludo/shell/loading_dots.h"
#include "ludo/shell/static_strings.h"
#include "ludo/shell/switches.h"

namespace qo::ludo {
namespace {

constexpr double kShownSeconds = 1.5;

}  // namespace

void SplashScreen::OnCreate() {
    engine::Log::SetEnabled(Zentu::Tools::GlobalSettings::LogsSettings::Load().testEndpoint.nonEditorLogs);
}

void SplashScreen::OnStart() {
    if (Switches::IsOn(StaticStrings::MusicKey)) bgMusic->Play();
    // Neither the music nor the dots hold the load back.
    After(kShownSeconds, [this] { LoadMenuScene(); });
    Run(CountDots(loadingText, ""));
}

void SplashScreen::LoadMenuScene() {
    engine::Scene::Load(kMenuScene);
}

}  // namespace qo::ludo
