#pragma once

#include <vector>

namespace ReDuzur {

/// A ladder of stakes. The rows that are played for are GameData's, which come from the backend.
struct BetAmountConfig {
    static constexpr int kFallbackAmount = 500;

    std::vector<int> betAmounts{500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000};

    int GetLength() const { return static_cast<int>(betAmounts.size()); }
    int GetAmountFromIndex(int index) const {
        return index >= 0 && index < GetLength() ? betAmounts[index] : kFallbackAmount;
    }
};

}  // namespace ReDuzur
