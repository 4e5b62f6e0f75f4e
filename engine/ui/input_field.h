#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine {

/// One line of typed text. A tap gives it the keyboard; Return or a tap elsewhere takes that away.
class InputField : public Control {
public:
    enum class Content { Any, Digits, Decimal, Secret };

    Content content = Content::Any;
    /// In characters; 0 sets no limit.
    int maxLength = 0;
    Ref<Label> label;
    /// Shown while the text is empty.
    Ref<Label> placeholder;

    /// Raised for every change, typed or by SetText.
    Event<const std::string&> Changed;
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool HasFocus() const;
    void Focus();

private:
    void OnActivate() override { Focus(); }
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnFrame() override;

    void TakeKeys();
    bool Accepts(const std::string& text, std::string_view character) const;
    void EndEdit();
    void Show();
    void ShowCaret();

    std::string text_;
    Ref<Graphic> caret_;
    float caretSeconds_ = 0;
};

}  // namespace engine
