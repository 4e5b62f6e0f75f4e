/*
 * Starts the dot count at every activation, first stopping the earlier one, so that one count
 * writes the label.
 */
#include "ludo/screens/loading_screen.h"

#include "ludo/shell/loading_dots.h"

namespace qo::ludo::ui {

void LoadingScreen::Activate() {
    Screen::Activate();
    dots_.Stop();
    dots_ = Run(ShowLoadingText());
}

engine::Routine LoadingScreen::ShowLoadingText() {
    return CountDots(loadingText, "Loading");
}

}  // namespace qo::ludo::ui
