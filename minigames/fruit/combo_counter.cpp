/*
 * Tallies cuts in a window that a cut opens and elapsed time closes.
 */
#include "minigames/fruit/combo_counter.h"

namespace FruitChopper {

int ComboCounter::Cut() {
    int combo = 0;
    if (!comboStart) {
        // One cut, or five and more, in the closed window pay nothing.
        if (fruitCounts >= kSmallestCombo && fruitCounts <= kLargestCombo) combo = fruitCounts;
        comboStart = true;
        fruitCounts = 0;
        comboTimer = kWindowSeconds;
    }
    ++fruitCounts;
    return combo;
}

void ComboCounter::Advance(float seconds) {
    constexpr float kRunOut = 0.001f;
    if (comboTimer <= 0) return;
    comboTimer -= seconds;
    if (comboTimer < kRunOut) comboStart = false;
}

}  // namespace FruitChopper
