#pragma once

#include "engine/core/event.h"
#include "engine/ui/label.h"

namespace KunaiThrow {

/// 3725 reads "01:02:05".
std::string HoursMinutesAndSeconds(std::int64_t seconds);

/// Counts whole seconds up or down on the label beside it.
class TimerText : public engine::Component {
public:
    int timeValue = 0;
    bool countUp = true;
    bool showHour = false;
    /// Seconds can be left out only when hours are shown.
    bool showSecond = true;
    engine::Event<> onCountDownComplete;

    void StartCounting();
    void Stop() { ticking_.Stop(); }
    /// Never below 0.
    void SetTime(int seconds);
    void AddTime(int seconds) { SetTime(timeValue + seconds); }

private:
    void OnStart() override { SetTime(timeValue); }

    void Tick();
    std::string Text() const;

    engine::Job ticking_;
};

}  // namespace KunaiThrow
