#pragma once

#include <string>

#include "ludo/framework/screen_factory.h"

namespace engine {
class Label;
}

namespace qo::ludo::ui {

inline constexpr char kNetworkError[] = "Network Error";

/// What all of Ludo's screens and popups do: they hear their buttons by name, and open one another.
class Screen : public ScreenBase {
public:
    using ScreenBase::Activate;

    void Init() override;
    /// Clicks, and passes the name on to OnButton.
    void OnButtonClick(const std::string& buttonName) final;

protected:
    /// "Button-Back" does what the back key does, unless this is overridden.
    virtual void OnButton(const std::string& buttonName);

    template <class T>
    static engine::Ref<T> Open() {
        return ScreenFactory::Instance()->Activate<T>();
    }
    template <class T>
    static void Dismiss() {
        ScreenFactory::Instance()->Deactivate<T>();
    }
    /// Hides this screen and opens another.
    template <class T>
    void SwitchTo() {
        Deactivate();
        Open<T>();
    }
    /// Opens the common popup.
    static void ShowMessage(const std::string& message, const Callback& onClose = {});
    /// Shows `message` on `label` for two seconds.
    void ShowError(engine::Ref<engine::Label> label, std::string message);

private:
    engine::Job errorClearing_;
};

}  // namespace qo::ludo::ui
