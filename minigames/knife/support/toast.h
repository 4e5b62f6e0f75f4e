#pragma once

#include <queue>

#include "engine/animation/animator.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"

namespace KunaiThrow {

/// Shows short messages one after the other.
class Toast : public engine::Component {
public:
    struct AToast {
        std::string msg;
        float time = 0;
    };

    static inline engine::Ref<Toast> instance;

    engine::Ref<engine::Box> backgroundTransform;
    engine::Ref<engine::Label> messageTransform;
    /// Shows the toast while its parameter "show" is set.
    engine::Ref<engine::Animator> animator;
    bool isShowing = false;
    std::queue<AToast> queue;

    void ShowMessage(std::string msg, float time);

private:
    void OnCreate() override;

    void ShowOldest();
    void Hide();
    void SetChildrenActive(bool active);
};

}  // namespace KunaiThrow
