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

}  // namespace ReDuzur
