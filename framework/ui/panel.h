#pragma once

#include "framework/ui/ui_component.h"

namespace framework {

/// Something that is switched on and off.
class IPanel {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    ~IPanel() = default;
};

/// What the panels of chess and of Ludo have in common.
class Panel : public VFramework::UIComponent, public IPanel {
public:
    virtual bool IsActive() const { return isActive; }
    /// Once, when its factory is created, whether or not the panel's own object is active.
    virtual void Init() {}
    void Activate() override {}
    void Deactivate() override {}
    /// These two come one frame after the factory has switched the panel.
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnBackKeyPressed() {}

    /// Passes the control that was pressed last to OnButtonClick.
    void OnButtonEventReceived();
    /// Passes each click on `button` to OnButtonClick.
    void BindButton(engine::Ref<engine::Object> button);
    /// Binds every button that is inside the panel by now, shown or not. Call it once.
    void BindButtons();

protected:
    bool isActive = false;

private:
    virtual void DeliverClick(engine::Ref<engine::Object> control) = 0;
};

/// A panel that is active exactly when its object is.
template <class Base>
class ObjectPanel : public Base {
public:
    using Base::Activate;

    bool IsActive() const override { return this->GetObject().IsActive(); }
    void Activate() override { this->GetObject().SetActive(true); }
    void Deactivate() override { this->GetObject().SetActive(false); }
};

}  // namespace framework
