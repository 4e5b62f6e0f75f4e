/*
 * Opens a 0.1 second window after a knife strikes the log, during which Apple accepts a cut.
 */
#include "minigames/knife/game_control.h"

namespace KunaiThrow {

void GameControl::NoteWoodHit() {
    constexpr double kWoodHitSeconds = 0.1;
    woodHitted = true;
    // An earlier hit's timer would otherwise close the new window too soon.
    woodHitEnd_.Stop();
    woodHitEnd_ = After(kWoodHitSeconds, [this] { woodHitted = false; });
}

}  // namespace KunaiThrow
