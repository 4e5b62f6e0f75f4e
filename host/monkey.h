#pragma once

#include "engine/core/random.h"

namespace host {

class Hand;

/// Does one random thing: a tap on a control, a tap anywhere, a swipe or the back key. Then pauses a little.
/// One that stays strikes no back key, and only seldom taps a control that looks like a way out of the game.
void PlayMonkeyMove(Hand& hand, engine::RandomSource& chance, bool stays = false);

}  // namespace host
