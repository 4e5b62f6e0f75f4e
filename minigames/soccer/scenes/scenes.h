#pragma once

namespace SoccerStrike {

/// The timed round of free kicks, within a tournament session.
void BuildTournamentScene();
/// The same round without a session, and the tutorial and simulated search that lead to it.
void BuildStandAloneScene();
void BuildHomeScene();

/// A shoot-out against the computer.
void BuildMatchScene();
/// The computer against its own keeper.
void BuildShooterScene();
/// The computer against a keeper whom the player steers.
void BuildGoalkeeperScene();
/// Free kicks with every tuning panel and the replay.
void BuildTuningScene();

}  // namespace SoccerStrike
