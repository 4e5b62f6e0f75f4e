#pragma once

namespace ChessEngine::Game {

/// The scenes in which developers try the rules and the computer players without the app around them:
/// "RulesMenu", "LocalPlay" and "VersusAI".
void RegisterSandboxScenes();

}  // namespace ChessEngine::Game
