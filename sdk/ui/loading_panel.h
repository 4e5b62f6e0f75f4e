#pragma once

#include "engine/ui/image.h"

namespace KUVSDK {

/// The bar that fills while a game's bundles load.
class LoadingPanel : public engine::Component {
public:
    engine::Ref<engine::Image> loadingBar;

    void Progress(float progress) { loadingBar->fillAmount = progress; }
};

}  // namespace KUVSDK
