#pragma once

#include "engine/core/type_name.h"
#include "framework/ui/panel.h"

namespace framework {

/// Holds a scene's panels of the kind `U` and switches them on and off. The panels belong to the scene.
/// Asking for a panel that is not listed does nothing and gives an empty result.
template <class U>
class PanelFactory : public VFramework::UIComponent {
public:
    engine::Refs<U> allPanels;

    /// The first panel whose own class is named as `T` is, if that panel is a `T`.
    template <class T>
    engine::Ref<T> GetPanel() const {
        for (const engine::Ref<U>& panel : allPanels) {
            if (panel && IsNamedLike(*panel, typeid(T))) return panel.template As<T>();
        }
        return {};
    }

protected:
    /// After the Init of every panel.
    virtual void Init() {}

    void OnCreate() override { InitPanelsAndSelf(allPanels); }

    void InitPanelsAndSelf(engine::Refs<U> panels) {
        for (const engine::Ref<U>& panel : panels) {
            if (panel) engine::Log::Guard([&panel] { panel->Init(); });
        }
        Init();
    }

    static bool IsNamedLike(const Panel& panel, const std::type_info& type) {
        return engine::SimpleTypeName(typeid(panel)) == engine::SimpleTypeName(type);
    }

    /// `arguments` choose among the panel's Activate overloads.
    template <class... Arguments>
    void Show(engine::Ref<U> panel, const Arguments&... arguments) {
        panel->Activate(arguments...);
        Run(CallBackRoutine(panel, &Panel::OnShow));
    }

    void Hide(engine::Ref<U> panel) {
        panel->Deactivate();
        Run(CallBackRoutine(panel, &Panel::OnHide));
    }

private:
    static engine::Routine CallBackRoutine(engine::Ref<Panel> panel, void (Panel::*callback)()) {
        co_await engine::NextFrame();
        if (panel) (*panel.*callback)();
    }
};

}  // namespace framework
