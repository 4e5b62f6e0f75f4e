#pragma once

#include "engine/core/component.h"

namespace BlockBuilder {

/// The menu's row of small buttons.
class OptionPanel : public engine::Component {
public:
    void OnSettingsButtonPressed();
    void OnShopButtonPressed();
    void OnSelectLanguageButtonPressed();
    void OnRateButtonPressed();
    void OnMessagesButtonPressed();
    void OnShareButtonPressed();
};

}  // namespace BlockBuilder
