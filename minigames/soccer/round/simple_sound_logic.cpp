/*
 * Listens for shots, keeper touches and finished shots, and answers each with its effects. A
 * finished shot branches into a goal, with points, two sounds and a banner, or a miss, with a lost
 * life, a sound and a banner. Points and lives need a round, while the sounds do not.
 */
#include "minigames/soccer/round/simple_sound_logic.h"

#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/round/score_and_time_manager.h"
#include "minigames/soccer/round/ui_manager.h"
#include "minigames/soccer/shot/shoot.h"
#include "minigames/soccer/sound/sound_manager.h"

namespace SoccerStrike {

void SimpleSoundLogic::OnStart() {
    GoalDetermine::EventFinishShoot.Listen(*this, &SimpleSoundLogic::OnGoal);
    Shoot::EventShoot.Listen(*this, &SimpleSoundLogic::OnShoot);
    GoalKeeper::EventBallHitGK.Listen(*this, &SimpleSoundLogic::OnBallHitGK);
}

void SimpleSoundLogic::OnShoot() {
    SoundManager::share->playSoundSFX(SOUND_NAME::Shoot);
}

void SimpleSoundLogic::OnBallHitGK() {
    SoundManager::share->playSoundSFX(SOUND_NAME::GoalKeeper_Catch);
}

// The area alone decides the points and the ball's sound. Once the match is no longer playing
// UpdateScore ignores the points, but the sounds and the banner still follow.
void SimpleSoundLogic::OnGoal(bool isGoal, Area area) {
    if (!isGoal) return OnMiss();
    // The developer modes have no round to score in.
    if (const Ref<ScoreAndTimeManager> round = ScoreAndTimeManager::instance)
        round->UpdateScore(PointsFor(area));
    SoundManager::share->playSoundSFX(IsBonusArea(area) ? SOUND_NAME::Ball_Hit_Goal_Extra
                                                        : SOUND_NAME::Ball_Hit_Goal);
    SoundManager::share->playSoundSFX(SOUND_NAME::Crowd_Goal);
    UIManager::instance->GoalPanelActivate();
}

void SimpleSoundLogic::OnMiss() {
    if (const Ref<ScoreAndTimeManager> round = ScoreAndTimeManager::instance) round->match->LoseLife();
    SoundManager::share->playSoundSFX(SOUND_NAME::Crowd_Out);
    if (UIManager::instance) UIManager::instance->MissPanelActivate();
}

}  // namespace SoccerStrike
