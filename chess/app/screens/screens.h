#pragma once

#include "chess/game/names.h"
#include "framework/ui/screen_factory.h"

namespace ReDuzur {

template <class Screen>
Ref<Screen> GetScreen() {
    return VTools::UI::ScreenFactory::Instance()->GetPanel<Screen>();
}

/// It also gets the back key from now on.
template <class Screen>
void ShowScreen() {
    VTools::UI::ScreenFactory::Instance()->Activate<Screen>();
}

template <class Screen>
void HideScreen() {
    VTools::UI::ScreenFactory::Instance()->Deactivate<Screen>();
}

/// Hands the back key back to `Screen` once a screen that lay over it has closed, if it is still up.
template <class Screen>
void ReturnBackKeyTo() {
    const Ref<VTools::UI::ScreenFactory> factory = VTools::UI::ScreenFactory::Instance();
    const Ref<Screen> screen = factory ? factory->GetPanel<Screen>() : nullptr;
    if (screen && screen->IsActive()) factory->currentScreen = screen;
}

}  // namespace ReDuzur
