/*
 * Ties four scene names under "knife" to the functions that build them, so that a scene can later
 * be loaded by its place in the list.
 */
#include "minigames/knife/register.h"

#include "engine/core/scene.h"
#include "minigames/knife/scenes/scenes.h"

void knife::Register() {
    // In the order of KunaiThrow::SceneIndex.
    engine::Scene::Register("knife", "HomeScene", KunaiThrow::BuildHomeScene);
    engine::Scene::Register("knife", "KnifeLobby", KunaiThrow::BuildLobbyScene);
    engine::Scene::Register("knife", "GameScene", KunaiThrow::BuildPracticeScene);
    engine::Scene::Register("knife", "KunaiThrow", KunaiThrow::BuildTournamentScene);
}
