#pragma once

#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace minigames {

/// The count that leads back into play after time away. Its number looks as the start count's does, and a
/// caption above it tells it from any other count on the screen, such as a penalty's.
struct ResumeCount {
    /// Hidden; CountOnPanel shows it while it counts.
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Label> number;
};

/// Adds one in the middle of `parent`, where the start count stands.
ResumeCount AddResumeCount(engine::Ref<engine::Object> parent);

}  // namespace minigames
