/*
 * Carries a dialog through its life: Show and Hide may take turns, but Close works once and leads
 * to DoClose, which destroys the object. Escape, the close button and both answers all end in
 * Close.
 */
#include "minigames/knife/dialogs/dialog.h"

#include "engine/input/input.h"
#include "minigames/knife/audio/sound.h"

namespace KunaiThrow {

void Dialog::OnCreate() {
    if (!anim) anim = GetObject().Get<engine::Animator>();
}

void Dialog::OnFrame() {
    if (isShowing && enableEscape && engine::Input::KeyPressed(engine::Key::Escape)) Close();
}

void Dialog::Show() {
    GetObject().SetActive(true);
    isShowing = true;
    // IsIdle is also false without an animator, so this guards the pointer too.
    if (IsIdle()) anim->Trigger("show");
    onDialogOpened.Raise(*this);
}

void Dialog::Hide() {
    GetObject().SetActive(false);
    isShowing = false;
}

void Dialog::Close() {
    // Sets the flag and tests its old value in one go, so a second click during the hiding
    // animation does nothing.
    if (std::exchange(isClosed_, true)) return;
    isShowing = false;
    if (anim && hidingAnimation) {
        anim->Trigger("hide");
        After(hidingAnimation->Seconds(), [this] { DoClose(); });
    } else {
        DoClose();
    }
    // With a hiding animation, listeners hear this as it starts, not when it ends.
    onDialogClosed.Raise(*this);
}

void Dialog::DoClose() {
    GetObject().Destroy();
    onDialogCompleteClosed.Raise();
}

void Dialog::OnCloseClick() {
    PlayButton();
    onButtonCloseClicked.Raise(*this);
    Close();
}

void Dialog::PlayButton() {
    if (Sound::instance) Sound::instance->PlayButton();
}

void YesNoDialog::Answer(const std::function<void()>& action) {
    // Its buttons can still be reached while it is on its way out.
    if (!IsShowing()) return;
    PlayButton();
    // Runs before Close, so a dialog opened by the action still finds this one as the current one.
    if (action) action();
    Close();
}

}  // namespace KunaiThrow
