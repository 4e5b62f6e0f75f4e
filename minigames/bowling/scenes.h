#pragma once

#include "engine/core/object.h"

namespace bowling {

class ball;
class PlayerTimer;
class score;

void BuildGameScene();

// Its parts.

/// The lane with its gutters and pit, and the hall around it. The object's origin is on the boards.
engine::Ref<engine::Object> AddAlley();
void AddSpectators(engine::Ref<engine::Object> alley);
/// The frame and roll texts, the roll clock's bar, the score board and the shouts.
void AddScoreDisplays(score& controller, PlayerTimer& rollClock);
/// The curve slider and the tutorial's hand.
void AddThrowGuides(ball& thrown);

}  // namespace bowling
