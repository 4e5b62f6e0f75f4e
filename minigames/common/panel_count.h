#pragma once

#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace minigames {

enum class LastWord { One, Go };

/// Shows `panel` while `text`, which it holds, counts down from 3, a game second for each word. The count
/// runs on in silence if the panel is hidden meanwhile.
engine::Routine CountOnPanel(engine::Ref<engine::Object> panel, engine::Ref<engine::Label> text,
                             LastWord lastWord);

}  // namespace minigames
