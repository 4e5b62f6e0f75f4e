#pragma once

#include "engine/core/random.h"

namespace host {

class Hand;

/// Does one random thing: a tap on a control, a tap anywhere, a swipe or the back key. Then pauses a little.
void PlayMonkeyMove(Hand& hand, engine::RandomSource& chance);

}  // namespace host
