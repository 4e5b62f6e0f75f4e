#pragma once

namespace KunaiThrow {

/// A tournament opens the last alone; the others are for playing without a session.
enum SceneIndex { kHomeScene, kLobbyScene, kPracticeScene, kTournamentScene };

void BuildHomeScene();
void BuildLobbyScene();
void BuildPracticeScene();
void BuildTournamentScene();

}  // namespace KunaiThrow
