#pragma once

#include <span>
#include <vector>

namespace SoccerStrike {

/// The heights of a computer shot from one distance. A high middle goes with a low arrival.
struct DataShootAI {
    float _distance;
    float _yMid_Min;
    float _yEnd_Min_When_Mid_Min;
    float _yEnd_Max_When_Mid_Min;
    float _yMid_Max;
    float _yEnd_Min_When_Mid_Max;
    float _yEnd_Max_When_Mid_Max;

    static std::vector<DataShootAI> DefaultTable();
    /// Blends the two rows around `distance`; outside the table, its nearest row. It must have one.
    static DataShootAI At(std::span<const DataShootAI> table, float distance);
};

}  // namespace SoccerStrike
