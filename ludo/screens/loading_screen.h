#pragma once

#include "ludo/screens/screen.h"

namespace qo::ludo {

/// Stops taps, and says nothing.
class LoadingScreenSilent : public ui::Screen {};

}  // namespace qo::ludo

namespace qo::ludo::ui {

/// Stops taps, and counts dots after "Loading".
class LoadingScreen : public Screen {
public:
    engine::Ref<engine::Label> loadingText;

    using Screen::Activate;
    void Activate() override;

private:
    engine::Routine ShowLoadingText();

    engine::Job dots_;
};

}  // namespace qo::ludo::ui
