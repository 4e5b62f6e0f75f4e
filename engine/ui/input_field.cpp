/*
 * Edits one line of text from the keyboard and shows it with a blinking caret. One focus is shared
 * by all fields, so giving it to one ends the edit of another. While a field has focus, its frames
 * gather keys into a copy of the text, and SetText cuts that copy to length, stores it, shows it
 * and announces it. Show writes the label before it places the caret, because the caret's place is
 * worked out from the label's text and width.
 */
#include "engine/ui/input_field.h"

#include <cctype>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kBullet = "•";

Ref<InputField> focused;

/// The characters of a UTF-8 text.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    // A character is its first byte and the continuation bytes after it: 61 C3 A9 gives pieces of
    // one and two bytes. The pieces point into `text`, so they last no longer than its bytes.
    for (size_t start = 0, end = 1; start < text.size(); start = end++) {
        while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
        characters.push_back(text.substr(start, end - start));
    }
    return characters;
}

bool BeginsInArabic(std::string_view text) {
    // The lead bytes of U+0600 to U+06FF.
    return !text.empty() && (text.front() & 0xFC) == 0xD8;
}

}  // namespace

void InputField::SetText(std::string text) {
    const auto characters = Characters(text);
    if (maxLength > 0 && std::ssize(characters) > maxLength) {
        // The first character beyond the limit starts where the kept bytes end. With a limit of 2,
        // "aéb" is cut at byte 3.
        text.resize(characters[maxLength].data() - text.data());
    }
    // Compared after the cut, so typing into a full field raises nothing.
    if (text == text_) return;
    text_ = text;
    caretSeconds_ = 0;
    Show();
    // Raises the local copy, so a listener that calls SetText does not alter what the others are
    // given.
    Changed.Raise(text);
}

bool InputField::HasFocus() const {
    return focused == this;
}

void InputField::Focus() {
    if (HasFocus() || !IsRunning() || !IsInteractable()) return;
    if (focused) focused->EndEdit();
    focused = this;
    caretSeconds_ = 0;
    Show();
    StateChanged.Raise();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Nobody hears of an edit that ends because the field, and maybe its listener, is being destroyed.
    if (HasFocus() && GetObject().IsDoomed()) focused = {};
    // Does nothing if the focus was dropped above. A field that is merely disabled still raises
    // its events.
    EndEdit();
}

void InputField::OnFrame() {
    if (!HasFocus()) return;
    const bool tappedElsewhere =
        Input::PointerPressed() && !BoxOf(GetObject()).Contains(Input::PointerPosition());
    if (IsInteractable()) TakeKeys();
    // Comes after TakeKeys, so what was typed in the same frame as Return still belongs to the
    // edit.
    if (tappedElsewhere || Input::KeyPressed(Key::Return) || !IsInteractable()) EndEdit();

    caretSeconds_ += Time::UnscaledDelta();
    // One blink lasts a second, shown for its first half: 1.2 s falls at 0.2 and shows, 1.7 s
    // falls at 0.7 and hides.
    if (caret_) caret_->SetVisible(HasFocus() && Repeat(caretSeconds_, 2 * kBlinkSeconds) < kBlinkSeconds);
}

void InputField::TakeKeys() {
    std::string text = text_;
    if (Input::KeyPressed(Key::Backspace) && !text.empty()) {
        text.resize(text.size() - Characters(text).back().size());
    }
    for (const std::string_view character : Characters(Input::TypedText())) {
        // Checked against the text as it grows, so in a Decimal field "1.2.3" typed in one frame
        // becomes "1.23".
        if (Accepts(text, character)) text += character;
    }
    SetText(std::move(text));
}

bool InputField::Accepts(const std::string& text, std::string_view character) const {
    // The cast matters: a byte above 0x7F may be a negative char, which the <cctype> functions do
    // not accept.
    const auto first = static_cast<unsigned char>(character.front());
    switch (content) {
        case Content::Digits: return std::isdigit(first);
        case Content::Decimal: return std::isdigit(first) || (first == '.' && text.find('.') == text.npos);
        default: return !std::iscntrl(first);
    }
}

void InputField::EndEdit() {
    if (!HasFocus()) return;
    // Cleared before the events, so listeners find the field without focus and a nested EndEdit
    // returns at once.
    focused = {};
    Show();
    StateChanged.Raise();
    EditEnded.Raise(std::string(text_));
}

void InputField::Show() {
    if (placeholder) placeholder->SetVisible(text_.empty());
    if (!label) return;

    std::string shown;
    for (const std::string_view character : Characters(text_)) {
        shown += content == Content::Secret ? kBullet : character;
    }
    // While the player types, it is the end of a long text that matters.
    const auto overflows = [&] {
        return TextLayout(shown, Markup::Literal, label->style, {}).Size().x > label->GetBox().Size().x;
    };
    while (HasFocus() && !shown.empty() && overflows()) shown.erase(0, Characters(shown).front().size());
    label->SetText(std::move(shown));
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!caret_ && !HasFocus()) return;
    if (!caret_) caret_ = AddBox(label->GetObject(), "Caret", {kCaretWidth, label->style.size})->Add<Image>();
    caret_->SetVisible(HasFocus());
    caret_->color = label->color;

    const Align align = label->style.align;
    const float side = align == Align::Left ? 0 : (align == Align::Right ? 1 : 0.5f);
    const float width = label->PreferredSize().x;
    const float end = BeginsInArabic(label->Text()) ? -kCaretWidth : width + kCaretWidth;
    // For a centred text 100 wide the offset is 104 - 50 = 54, just past its right edge; for
    // Arabic it is -4 - 50 = -54, just past its left.
    caret_->GetBox().Place({side, 0.5f}, {end - side * width, 0});
}

}  // namespace engine
