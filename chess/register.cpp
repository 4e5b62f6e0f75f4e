/*
 * Enters the chess scene, the sandbox scenes and the template of the online player with the
 * engine, and gives the host interface a callback for its game configuration.
 */
#include "chess/register.h"

#include "chess/app/scene/chess_scene.h"
#include "chess/app/session/game_data.h"
#include "chess/game/online/network_chess_game_player.h"
#include "chess/game/sandbox/sandbox_scenes.h"
#include "engine/core/scene.h"
#include "sdk/host/kuv_native_interface.h"

void chess::Register() {
    using ChessEngine::Game::NetworkChessGamePlayer;
    engine::Scene::Register("chess", "Chess", ReDuzur::BuildChessScene);
    ChessEngine::Game::RegisterSandboxScenes();
    engine::RegisterTemplate({NetworkChessGamePlayer::kTemplateName, [](engine::Ref<engine::Object> player) {
                                  player->Add<NetworkChessGamePlayer>();
                              }});
    // The session is looked up when the host calls, not when this is registered.
    KUVSDK::KUVNativeInterface::chessHandOver = [](const KUVSDK::KUVGameConfig& config) {
        ReDuzur::Session().FillGameConfig(config);
    };
}
