#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/label.h"

namespace qo::ludo {

/// Shows `text` with one, two and three full stops after it, round and round.
inline engine::Routine CountDots(engine::Ref<engine::Label> label, std::string text) {
    constexpr size_t kMostDots = 3;
    constexpr double kSecondsPerDot = 0.5;
    for (size_t dots = 1;; dots = dots % kMostDots + 1) {
        label->SetText(text + std::string(dots, '.'));
        co_await engine::Seconds(kSecondsPerDot);
    }
}

}  // namespace qo::ludo
