/*
 * Shows the overlay from the first dialog opened until the last has closed or a scene loads.
 * DialogController::instance must be set before OnStart runs.
 */
#include "minigames/knife/dialogs/dialog_overlay.h"

#include "engine/core/scene.h"
#include "minigames/knife/dialogs/dialog_controller.h"

namespace KunaiThrow {

void DialogOverlay::OnStart() {
    DialogController::instance->onDialogsOpened.Listen(*this, [this] { overlay->SetVisible(true); });
    DialogController::instance->onDialogsClosed.Listen(*this, [this] { overlay->SetVisible(false); });
    engine::Scene::Loaded.Listen(*this, [this] { overlay->SetVisible(false); });
}

}  // namespace KunaiThrow
