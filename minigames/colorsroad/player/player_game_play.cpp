#include "minigames/colorsroad/player/player_game_play.h"

#include "engine/animation/tween.h"

namespace ColorsRoad {

void PlayerGamePlay::OnHitJumpPowerUp(int /*colorIndex*/) {
    // A hop begun in the air would come back to there.
    if (!hopping_.IsRunning()) hopping_ = Run(Hop());
}

engine::Routine PlayerGamePlay::Hop() {
    for (const JumpSequence& jump : jumpSequences) {
        engine::Vec3 top = GetObject().LocalPosition();
        top.x = jump.endValue;
        const engine::Tween hop = engine::tween::LocalPosition(GetObject(), top, jump.duration);
        co_await hop.With(engine::Ease::OutQuad).PingPong(1).Finished();
    }
}

}  // namespace ColorsRoad
