#pragma once

#include "engine/core/template.h"

namespace qo::ludo::tutorial {

/// The tutorial manager with its overlay, which starts hidden.
engine::Template TutorialTemplate();

}  // namespace qo::ludo::tutorial
