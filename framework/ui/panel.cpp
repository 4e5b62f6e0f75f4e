#include "framework/ui/panel.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace framework {

void Panel::OnButtonEventReceived() {
    if (const engine::Ref<engine::Object> selected = engine::Ui::Selected()) DeliverClick(selected);
}

void Panel::BindButton(engine::Ref<engine::Object> button) {
    button->GetOrAdd<engine::Button>()->Clicked.Listen(*this, &Panel::DeliverClick);
}

void Panel::BindButtons() {
    for (const auto& button : GetObject().GetAllInChildren<engine::Button>(engine::Among::All)) {
        BindButton(button->GetObject());
    }
}

}  // namespace framework
