/*
 * Turns a shot's distance into the height limits that ShootAI draws from, by blending neighbouring
 * rows of a small table.
 */
#include "minigames/soccer/shot/data_shoot_ai.h"

#include "engine/core/math.h"

namespace SoccerStrike {

// Rows must rise in distance, as At takes the first pair whose far end is not passed.
std::vector<DataShootAI> DataShootAI::DefaultTable() {
    // clang-format off
    return {{16.5f, 2.6f, 2.1f, 2.4f,  4.3f, 0.145f, 0.76f},
            {19,    2.8f, 2.2f, 2.4f,  4.3f, 0.145f, 1.5f},
            {21,    2.8f, 2.2f, 2.4f,  4.3f, 0.145f, 1.8f},
            {23,    2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},
            {27,    3.0f, 1.8f, 2.6f,  4.3f, 0.145f, 2.6f},
            {35,    3.2f, 1.6f, 2.8f,  4.3f, 0.145f, 2.8f}};
    // clang-format on
}

DataShootAI DataShootAI::At(std::span<const DataShootAI> table, float distance) {
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        const DataShootAI& near = table[i];
        const DataShootAI& far = table[i + 1];
        if (distance > far._distance) continue;
        // At distance 20, between the rows for 19 and 21, the share is 0.5, and the last column
        // gives (1.5 + 1.8) / 2 = 1.65.
        const float share = engine::InverseLerp(near._distance, far._distance, distance);
        const auto blend = [&](float DataShootAI::*column) {
            return engine::Lerp(near.*column, far.*column, share);
        };
        return {distance,
                blend(&DataShootAI::_yMid_Min),
                blend(&DataShootAI::_yEnd_Min_When_Mid_Min),
                blend(&DataShootAI::_yEnd_Max_When_Mid_Min),
                blend(&DataShootAI::_yMid_Max),
                blend(&DataShootAI::_yEnd_Min_When_Mid_Max),
                blend(&DataShootAI::_yEnd_Max_When_Mid_Max)};
    }
    // Past the last row, `_distance` is that row's own, not the one asked for.
    return table.back();
}

}  // namespace SoccerStrike
