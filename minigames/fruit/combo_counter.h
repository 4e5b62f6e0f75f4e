#pragma once

namespace FruitChopper {

/// Counts the fruit cut within one short window. A window is judged by the first cut after it.
class ComboCounter {
public:
    static constexpr float kWindowSeconds = 0.55f;
    static constexpr int kSmallestCombo = 2;
    static constexpr int kLargestCombo = 4;

    /// The size of the combo that this cut pays out, or 0.
    int Cut();
    void Advance(float seconds);

private:
    int fruitCounts = 0;
    float comboTimer = 0;
    bool comboStart = false;
};

}  // namespace FruitChopper
