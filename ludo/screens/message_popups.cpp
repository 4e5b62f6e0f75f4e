/*
 * Fills the shared message popups with their texts and runs the callbacks handed to them. Opening
 * goes through the plain Activate first, then stores the callbacks and sets the texts. The popups
 * differ in when a callback runs and whether it outlives the closing: one runs and drops it in
 * Deactivate, while the titled message and the question run theirs just before closing and keep
 * them.
 */
#include "ludo/screens/message_popups.h"

#include "engine/ui/label.h"

namespace qo::ludo {
namespace {

/// Takes a copy, because the callback may open the popup again and so replace itself.
void Call(PanelBase::Callback callback) {
    if (callback) callback();
}

// An empty callback leaves the stored one in place, so passing nothing is no way to clear it.
void KeepIfGiven(PanelBase::Callback& stored, PanelBase::Callback given) {
    if (given) stored = std::move(given);
}

}  // namespace

void CommonPopup::Activate(const std::string& message, Callback okCallback) {
    Activate();
    KeepIfGiven(_callback, std::move(okCallback));
    messageText->SetText(message);
}

void CommonPopup::Deactivate() {
    // The field is emptied before the call, so a callback that closes this popup again finds
    // nothing left to run and cannot start an endless loop.
    Call(std::exchange(_callback, {}));
    Screen::Deactivate();
    _callback = {};
}

void CommonPopupTwoButtons::Activate(const std::string& message, Callback okCallback) {
    // Each opening starts with both options hidden and their callbacks forgotten, so
    // SetFirstOption and SetSecondOption must come after Activate.
    _firstCallback = _secondCallback = {};
    firstOptionButton->SetActive(false);
    secondOptionButton->SetActive(false);
    Activate();
    KeepIfGiven(_callback, std::move(okCallback));
    messageText->SetText(message);
}

void CommonPopupTwoButtons::SetFirstOption(const std::string& text, Callback callback) {
    firstOptionButton->SetActive(true);
    _firstCallback = std::move(callback);
    firstButtonText->SetText(text);
}

void CommonPopupTwoButtons::SetSecondOption(const std::string& text, Callback callback) {
    secondOptionButton->SetActive(true);
    _secondCallback = std::move(callback);
    secondButtonText->SetText(text);
}

void CommonPopupTwoButtons::OnClickFirstOption() {
    Call(_firstCallback);
}

void CommonPopupTwoButtons::OnClickSecondOption() {
    Call(_secondCallback);
}

// The options are recognised by the names of their own objects. Names that match nothing are
// ignored here, not passed on to the base class.
void CommonPopupTwoButtons::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Back") Deactivate();
    if (buttonName == firstOptionButton->Name()) OnClickFirstOption();
    if (buttonName == secondOptionButton->Name()) OnClickSecondOption();
}

void TitleCommonPopup::Activate(const std::string& title, const std::string& message, Callback okCallback) {
    Activate();
    KeepIfGiven(_callback, std::move(okCallback));
    titleText->SetText(title);
    messageText->SetText(message);
}

void TitleCommonPopup::OnBackKeyPressed() {
    Call(_callback);
    Deactivate();
}

void ConfirmPopup::Activate(const std::string& message, Callback okCallback, Callback cancelCallback) {
    Activate();
    KeepIfGiven(_okCallback, std::move(okCallback));
    KeepIfGiven(_cancelCallback, std::move(cancelCallback));
    messageText->SetText(message);
}

void ConfirmPopup::Execute() {
    Call(_okCallback);
    Deactivate();
}

void ConfirmPopup::Close() {
    Call(_cancelCallback);
    Deactivate();
}

void ConfirmPopup::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Ok") Execute();
    Screen::OnButton(buttonName);
}

}  // namespace qo::ludo
