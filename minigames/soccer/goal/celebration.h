#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Makes the ground answer a goal: the net bulges, the crowd jumps and, for a bonus area, confetti flies.
class Celebration : public engine::Component {
public:
    Ref<Object> net;
    Ref<Object> crowd;
    Refs<Object> confettiCannons;

private:
    void OnStart() override;
    void Celebrate(bool withConfetti);
};

}  // namespace SoccerStrike
