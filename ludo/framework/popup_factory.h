#pragma once

#include "framework/ui/popup_stack.h"
#include "ludo/framework/popup_base.h"
#include "ludo/framework/ui_abstract_factory.h"

namespace qo::ludo {

/// Stacks the popups of a scene.
class PopupFactory : public framework::PopupStack<PopupBase, UIAbstractFactory<PopupBase>> {
public:
    /// The factory that was created last; empty when it is gone.
    static engine::Ref<PopupFactory> Instance() { return instance; }

protected:
    void Init() override {
        instance = this;
        PopupStack::Init();
    }

private:
    static inline engine::Ref<PopupFactory> instance;
};

}  // namespace qo::ludo
