#pragma once

#include "ludo/screens/screen.h"

// Open these through the screen factory's message overloads.
namespace qo::ludo {

/// A message with one button. However it is closed, it runs its callback, and then forgets it.
class CommonPopup : public ui::Screen {
public:
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Object> content;

    using Screen::Activate;
    void Activate(const std::string& message, Callback okCallback) override;
    void Deactivate() override;
    void OnBackButtonClick() { Deactivate(); }
    void OnBackKeyPressed() override { OnBackButtonClick(); }

private:
    Callback _callback;
};

/// A message with up to two options, which leave it open.
class CommonPopupTwoButtons : public ui::Screen {
public:
    engine::Ref<engine::Object> firstOptionButton;
    engine::Ref<engine::Object> secondOptionButton;
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Label> firstButtonText;
    engine::Ref<engine::Label> secondButtonText;
    engine::Ref<engine::Object> content;

    using Screen::Activate;
    /// `okCallback` is kept, but never run.
    void Activate(const std::string& message, Callback okCallback) override;
    void SetFirstOption(const std::string& text, Callback callback);
    void SetSecondOption(const std::string& text, Callback callback);
    void OnClickFirstOption();
    void OnClickSecondOption();
    void OnBackKeyPressed() override { OnButtonClick("Button-Back"); }

private:
    void OnButton(const std::string& buttonName) override;

    Callback _callback;
    Callback _firstCallback;
    Callback _secondCallback;
};

/// A message under a title. An opening without a callback keeps the one before.
class TitleCommonPopup : public ui::Screen {
public:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Object> content;

    using Screen::Activate;
    void Activate(const std::string& title, const std::string& message, Callback okCallback) override;
    void OnBackKeyPressed() override;

private:
    Callback _callback;
};

/// A question. An opening without a callback keeps the one before.
class ConfirmPopup : public ui::Screen {
public:
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Object> content;

    using Screen::Activate;
    void Activate(const std::string& message, Callback okCallback, Callback cancelCallback) override;
    void Execute();
    void Close();
    void OnBackButtonClick() { Close(); }
    void OnBackKeyPressed() override { Close(); }

private:
    void OnButton(const std::string& buttonName) override;

    Callback _okCallback;
    Callback _cancelCallback;
};

}  // namespace qo::ludo
