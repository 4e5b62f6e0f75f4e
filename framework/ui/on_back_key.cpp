#include "framework/ui/on_back_key.h"

#include "framework/ui/popup_factory.h"
#include "framework/ui/screen_factory.h"

namespace VTools::UI {

void OnBackKey::Notify(engine::Key keyCode) {
    const engine::Ref<PopupFactory> popups = PopupFactory::Instance();
    if (popups && popups->TrimInactive()) {
        popups->Notify(keyCode);
    } else if (const engine::Ref<ScreenFactory> screens = ScreenFactory::Instance()) {
        screens->Notify(keyCode);
    }
}

}  // namespace VTools::UI
