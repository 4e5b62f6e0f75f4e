/*
 * Shows the pull-back and swipe-forward hints until the tutorial is finished, which is stored in
 * the settings so that later starts hide it.
 */
#include "minigames/bowling/swing_tutorial.h"

#include "engine/device/settings.h"
#include "sdk/host/current_config.h"

namespace bowling {

void SwingTutorial::OnStart() {
    // Has to be set before ShowPullBack, which does nothing while it is false.
    isTutorial = engine::Settings::GetInt(tutorialName) != 1;
    ShowPullBack();
    GetObject().SetActive(isTutorial);
}

void SwingTutorial::ShowPhase(bool forward) {
    if (!isTutorial) return;
    const char* gesture = forward ? kSwipeForward : kPullBack;
    // Triggered only on a change, so repeated calls for the same phase do not restart the gesture.
    if (tutHandAnim->StateName() != gesture) tutHandAnim->Trigger(gesture);

    if (KUVSDK::CurrentConfig().IsEnglish()) {
        tutPhaseImg->sprite = forward ? tutphase2EnglishSprite : tutphase1EnglishSprite;
    } else {
        tutPhaseImg->sprite = forward ? tutphase2ArabicSprite : tutphase1ArabicSprite;
    }
    tutArrow->SetLocalScale({1, forward ? -1 : 1, 1});
    tutArrowBallDir->SetActive(forward);
}

void SwingTutorial::Finish() {
    // A second call ends here and writes nothing.
    if (!std::exchange(isTutorial, false)) return;
    engine::Settings::SetInt(tutorialName, 1);
    GetObject().SetActive(false);
}

}  // namespace bowling
