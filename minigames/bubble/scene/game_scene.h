#pragma once

#include "engine/core/ref.h"

namespace minigames {
class Match;
}

namespace BubbleShooter {

void BuildGameScene();
/// All of the scene but the match and the SDK.
void AddGame(engine::Ref<minigames::Match> match);

}  // namespace BubbleShooter
