#include "minigames/knife/support/toast.h"

#include "engine/core/object.h"
#include "minigames/knife/support/timer.h"

namespace KunaiThrow {
namespace {

constexpr float kPadding = 30;
constexpr float kHideSeconds = 1;

}  // namespace

void Toast::OnCreate() {
    instance = this;
    SetChildrenActive(false);
}

void Toast::ShowMessage(std::string msg, float time) {
    queue.push({std::move(msg), time});
    ShowOldest();
}

void Toast::ShowOldest() {
    if (isShowing || queue.empty()) return;
    const AToast toast = std::move(queue.front());
    queue.pop();

    messageTransform->SetText(toast.msg);
    backgroundTransform->SetSize(
        {messageTransform->PreferredSize().x + kPadding, backgroundTransform->Size().y});
    SetChildrenActive(true);
    animator->SetParameter("show", 1);
    isShowing = true;
    Timer::Schedule(*this, toast.time, [this] { Hide(); });
}

void Toast::Hide() {
    animator->SetParameter("show", 0);
    Timer::Schedule(*this, kHideSeconds, [this] {
        SetChildrenActive(false);
        isShowing = false;
        ShowOldest();
    });
}

void Toast::SetChildrenActive(bool active) {
    for (const auto& child : GetObject().Children()) child->SetActive(active);
}

}  // namespace KunaiThrow
