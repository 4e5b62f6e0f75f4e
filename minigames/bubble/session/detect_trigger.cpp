/*
 * Turns a board bubble's touch into one hit, then ignores others until the cool-down has run out.
 */
#include "minigames/bubble/session/detect_trigger.h"

#include "engine/core/time.h"
#include "minigames/bubble/board/bubble.h"
#include "minigames/bubble/play/effects.h"
#include "minigames/common/match.h"

namespace BubbleShooter {

void DetectTrigger::OnTriggerEnter(const engine::Contact& contact) {
    const engine::Ref<Bubble> bubble = contact.otherObject->Get<Bubble>();
    // Several bubbles of a row may arrive together; the first sets isHitted, so they cost one life
    // between them.
    if (isHitted || !bubble || !bubble->IsOnBoard()) return;
    isHitted = true;
    coolDown = coolDownDuration;
    effects::BottomHit(*line);
    if (OnHitBubble) OnHitBubble();
    minigames::Match::Current()->LoseLife();
}

void DetectTrigger::OnLateFrame() {
    if (!isHitted) return;
    coolDown -= engine::Time::Delta();
    isHitted = coolDown > 0;
}

}  // namespace BubbleShooter
