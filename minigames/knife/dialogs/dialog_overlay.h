#pragma once

#include "engine/ui/image.h"

namespace KunaiThrow {

/// Veils the scene while any dialog is open.
class DialogOverlay : public engine::Component {
public:
    engine::Ref<engine::Image> overlay;

private:
    void OnStart() override;
};

}  // namespace KunaiThrow
