#pragma once

#include "engine/core/component.h"

namespace BlockBuilder {

// What several windows' buttons do, the input lock and the click included.
void PressBack();
void PressRestart();
void PressRate();

/// A window whose close button goes back.
class Dialog : public engine::Component {
public:
    void OnCloseButtonPressed() { PressBack(); }
};

/// Shows the coins; nothing is sold for them.
class Shop : public Dialog {};

class Settings : public Dialog {
public:
    void OnSelectLanguageButtonPressed();
    void OnRateButtonPressed() { PressRate(); }
};

class QuitconfirmGame : public engine::Component {
public:
    void OnStayButtonPressed() { PressBack(); }
    void OnQuitButtonPressed();
};

}  // namespace BlockBuilder
