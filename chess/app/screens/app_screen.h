#pragma once

#include "chess/game/names.h"
#include "framework/ui/screen_base.h"

namespace ReDuzur {

/// Base of the app's screens: each of their buttons clicks, and is told from the others by its name.
class AppScreen : public VTools::UI::ScreenBase {
public:
    void Init() override { BindButtons(); }
    void OnButtonClick(Ref<Object> button) final;

protected:
    virtual void OnButton(const std::string& /*name*/) {}
    /// Switches it off through the screen factory.
    void Close();
    /// Gives the top bar's back button its meaning while this screen is the one below it.
    static void SetBackAction(std::function<void()> action);
};

}  // namespace ReDuzur
