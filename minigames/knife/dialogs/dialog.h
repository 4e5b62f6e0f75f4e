#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace KunaiThrow {

enum class DialogType { QuitGame, Pause, Settings, YesNo, Ok, Shop, Win, RateGame };

/// A popup that comes and goes by its animator's states "show" and "hide", and rests in "Idle".
class Dialog : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    /// Without one, a closed dialog goes at once.
    std::optional<engine::Clip> hidingAnimation;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> message;
    DialogType dialogType = DialogType::Ok;
    bool enableAd = false;
    bool enableEscape = true;

    engine::Event<Dialog&> onDialogOpened;
    engine::Event<Dialog&> onDialogClosed;
    engine::Event<Dialog&> onButtonCloseClicked;
    /// When the hiding is over.
    engine::Event<> onDialogCompleteClosed;

    void Show();
    /// Takes it off the screen until the next Show.
    void Hide();
    /// For good.
    void Close();
    void DoClose();
    /// For a close button.
    void OnCloseClick();
    bool IsIdle() const { return anim && anim->StateName() == "Idle"; }
    bool IsShowing() const { return isShowing; }
    static void PlayButton();

private:
    void OnCreate() override;
    void OnFrame() override;

    bool isShowing = false;
    bool isClosed_ = false;
};

/// A dialog with two answers.
class YesNoDialog : public Dialog {
public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;

    void OnYesClick() { Answer(onYesClick); }
    void OnNoClick() { Answer(onNoClick); }

private:
    void Answer(const std::function<void()>& action);
};

}  // namespace KunaiThrow
