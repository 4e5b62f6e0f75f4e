#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Holds one marker for each point of the last computer shot's path.
class MyMultiSelection : public engine::Component {
public:
    Refs<Object> _gos;
    int count = 0;
};

}  // namespace SoccerStrike
