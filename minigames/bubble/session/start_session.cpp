/*
 * Ties the game to its match: the match's start event loads the level and starts the clock, and
 * its end event closes the session.
 */
#include "minigames/bubble/session/start_session.h"

#include "engine/animation/animator.h"
#include "minigames/bubble/play/gameplay_controller.h"
#include "minigames/bubble/session/audio_helper.h"

namespace BubbleShooter {

void StartSession::OnStart() {
    const engine::Ref<minigames::Match> match = gameplayController->match;
    match->Started.Listen(*this, &StartSession::StartGame);
    match->Ended.Listen(*this, &StartSession::OnEndGame);
    gameplayController->EndingFinished.Listen(*this, [match] {
        // It has no clock, and nothing else would end it once play is over.
        if (match->IsAsync()) match->End();
    });
}

void StartSession::StartGame() {
    // The fade's object is inactive until now, so it is activated before its animator is told to
    // play.
    fade->GetObject().SetActive(true);
    fade->Play("FadeIn");
    gameplayController->sessionStarted = true;
    gameplayController->match->StartClock(gameDurationInSec);
    gameplayController->LoadLevel();
}

void StartSession::OnEndGame() {
    gameplayController->EndSession();
    // Coming last, this also silences any sound that EndSession has just started.
    AudioHelper::DisableAllAudio();
}

}  // namespace BubbleShooter
