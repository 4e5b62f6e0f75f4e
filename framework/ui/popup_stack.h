#pragma once

#include "framework/input/input_observer.h"

namespace framework {

/// What both popup factories do, on top of their own kind of `Factory`.
/// A popup that closes itself stays on the stack until it is found inactive on top.
template <class Popup, class Factory>
class PopupStack : public Factory, public VTools::Adapters::IInputObserver {
public:
    /// Shown when the factory is created.
    engine::Ref<Popup> defaultPopup;

    template <class T>
    engine::Ref<T> Activate() {
        const engine::Ref<T> popup = this->template GetPanel<T>();
        Activate(popup);
        return popup;
    }

    /// Pushes the popup even if it is already on the stack.
    engine::Ref<Popup> Activate(engine::Ref<Popup> popup) {
        if (popup) {
            this->Show(popup);
            screenStack.push_back(popup);
        }
        return popup;
    }

    /// The top of the stack, active or not.
    engine::Ref<Popup> CurrentPopup() const { return screenStack.empty() ? nullptr : screenStack.back(); }

    /// Does nothing unless some popup of the stack is active. Leaves `popup` on the stack.
    engine::Ref<Popup> Deactivate(engine::Ref<Popup> popup) {
        if (screenStack.empty()) return popup;
        if (!TrimInactive() || !popup) return {};
        this->Hide(popup);
        return popup;
    }

    /// Does nothing unless some popup of the stack is active. Pops the popup if it is on top.
    template <class T>
    engine::Ref<T> Deactivate() {
        if (!TrimInactive()) return {};
        const bool isOnTop = this->IsNamedLike(*CurrentPopup(), typeid(T));
        const engine::Ref<Popup> popup = isOnTop ? Pop() : engine::Ref<Popup>(this->template GetPanel<T>());
        if (popup) this->Hide(popup);
        return popup.template As<T>();
    }

    void DeactivateTopPopup() {
        if (const engine::Ref<Popup> popup = Pop()) this->Hide(popup);
    }

    /// Drops the popups on top that have been closed. True if one is left.
    bool TrimInactive() {
        while (!screenStack.empty() && !(CurrentPopup() && CurrentPopup()->IsActive())) Pop();
        return !screenStack.empty();
    }

    void Notify(engine::Key keyCode) override {
        if (keyCode == engine::Key::Escape && TrimInactive()) CurrentPopup()->OnBackKeyPressed();
    }

protected:
    void Init() override { Activate(defaultPopup); }

private:
    engine::Ref<Popup> Pop() {
        const engine::Ref<Popup> top = CurrentPopup();
        if (!screenStack.empty()) screenStack.pop_back();
        return top;
    }

    engine::Refs<Popup> screenStack;
};

}  // namespace framework
