/*
 * Ties scene names to the functions that build them, all under "soccer". The functions are handed
 * over, not called, so no scene is built here; a new scene needs its own line with a name of its
 * own.
 */
#include "minigames/soccer/register.h"

#include "engine/core/scene.h"
#include "minigames/soccer/scenes/scenes.h"

void soccer::Register() {
    using engine::Scene::Register;
    Register("soccer", "SoccerStrike", SoccerStrike::BuildTournamentScene);
    // The stand-alone game, which needs no session.
    Register("soccer", "HomeScene", SoccerStrike::BuildHomeScene);
    Register("soccer", "GameScene", SoccerStrike::BuildStandAloneScene);
    // For developers.
    Register("soccer", "SoccerMatch", SoccerStrike::BuildMatchScene);
    Register("soccer", "SoccerShooter", SoccerStrike::BuildShooterScene);
    Register("soccer", "SoccerGoalkeeper", SoccerStrike::BuildGoalkeeperScene);
    Register("soccer", "SoccerTuning", SoccerStrike::BuildTuningScene);
}
