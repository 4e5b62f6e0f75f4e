#include "minigames/knife/support/timer_text.h"

#include <algorithm>

#include "engine/core/object.h"

namespace KunaiThrow {

std::string HoursMinutesAndSeconds(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void TimerText::StartCounting() {
    if (!ticking_.IsRunning()) ticking_ = Every(1, 1, [this] { Tick(); });
}

void TimerText::Tick() {
    AddTime(countUp ? 1 : -1);
    if (countUp || timeValue > 0) return;
    Stop();
    onCountDownComplete.Raise();
}

void TimerText::SetTime(int seconds) {
    timeValue = std::max(0, seconds);
    GetObject().Get<engine::Label>()->SetText(Text());
}

std::string TimerText::Text() const {
    if (showHour && showSecond) return HoursMinutesAndSeconds(timeValue);
    const int smallUnits = showHour ? timeValue / 60 : timeValue;
    return fmt::format("{:02}:{:02}", smallUnits / 60, smallUnits % 60);
}

}  // namespace KunaiThrow
