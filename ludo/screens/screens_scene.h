#pragma once

#include "engine/core/template.h"
#include "ludo/framework/screen_factory.h"

namespace qo::ludo::ui {

/// All the screens outside a game. Instantiating it opens the session's first.
engine::Template MenuTemplate();

/// For the table's builder: puts the screens that can open over a game on `canvas`, inactive and in front
/// of what is there, and lists them in `factory`, with GamePlayOverlay as its default.
void AddGameplayScreens(engine::Ref<engine::Object> canvas, engine::Ref<ScreenFactory> factory);

}  // namespace qo::ludo::ui
