/*
 * Builds the dialogs and loading screens as trees of objects on the stage's canvas. Each builder
 * makes a backdrop or modal, lets the stage adopt its root as a screen, which hides it and lists
 * it with the factory, and then stores the labels and buttons that the screen works with in its
 * fields. Buttons get names here but no click handlers. Since later objects are drawn over earlier
 * ones, the order of the calls decides which screen covers which.
 */
#include "ludo/screens/in_game_menus.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/menu_popups.h"
#include "ludo/screens/message_popups.h"
#include "ludo/screens/scene/parts.h"
#include "ludo/screens/sign_in_popups.h"

namespace qo::ludo::ui::scene {
namespace {

const Vec2 kAnswerSize{372, 144};
// A limit for the name typed in the name dialog. The setup pages have a constant of the same name
// set to 14 for seat names; both sit in unnamed namespaces, so a change to one leaves the other as
// it is.
constexpr int kLongestName = 20;

/// A card with a heading, a message and a row for its answers.
template <class T>
struct Dialog {
    // Adopt deactivates the root and renames it after T, so the rest is built under a hidden
    // object and nothing shows until the screen is activated.
    Dialog(const Stage& stage, std::string heading, std::string text) {
        const look::ModalParts modal = stage.Modal({900, 620});
        screen = stage.Adopt<T>(modal.root);
        card = modal.card;
        title = look::Title(card, std::move(heading));
        message = look::Body(card, std::move(text), {780, 220}).Named("Message").TextSize(50).At(0, 20);
        // Answers line up in the order in which Answer is called. Two of them take 2 x 372 = 744
        // of the card's 900; a third would need 1116 and not fit.
        answers = look::Row(card).At(anchor::kBottom, {0, 124});
    }

    // Can be const, and so be called on the const dialogs below, because it changes the object
    // that `answers` refers to and not the Ref itself.
    Ref<Object> Answer(std::string name, std::string text, Color color) const {
        return look::ColorButton(answers, std::move(name), std::move(text), color, kAnswerSize);
    }

    Ref<T> screen;
    Ref<Object> card;
    Ref<Label> title;
    Ref<Label> message;
    Ref<Object> answers;
};

/// A dialog that shows whatever it is opened with, under a sign in place of a heading.
template <class T>
Dialog<T> MessageDialog(const Stage& stage, const char* icon) {
    // The heading label is made even though its text is empty, so a caller that passes no icon can
    // still bind it to its screen.
    const Dialog<T> dialog(stage, "", "");
    if (icon) look::Icon(dialog.card, icon, 132, look::kGold).Dock(anchor::kTop, {0, 52});
    dialog.screen->content = dialog.card;
    dialog.screen->messageText = dialog.message;
    return dialog;
}

void AddNameChange(const Stage& stage) {
    // The profile closes as this opens, so it brings its own backdrop.
    const Ref<Object> root = look::Backdrop(stage.canvas);
    // The screen sits on the backdrop and not on the modal inside it, so hiding the screen hides
    // the backdrop as well.
    const auto screen = stage.Adopt<NameChangePopup>(root);
    const look::ModalParts modal = look::Modal(root, "Dialog", {900, 640});
    // This is the root of the inner modal, whereas AddPauseMenu stores the card itself.
    screen->card = modal.root;
    look::Title(modal.card, "Change Name");
    screen->ip_name = look::TextField(modal.card, "Input-Name", "New name", {780, 132}).At(0, 60);
    screen->ip_name->maxLength = kLongestName;
    screen->errorMessage = ErrorLine(modal.card).At(0, -56);
    look::PrimaryButton(modal.card, "Button-Change", "Change").Dock(anchor::kBottom, {0, 52});
    look::CloseButton(modal.card).Named("Button-Back");
}

void AddPauseMenu(const Stage& stage) {
    const look::ModalParts modal = stage.Modal({820, 760});
    const auto screen = stage.Adopt<PauseMenuUI>(modal.root);
    screen->card = modal.card;
    look::Title(modal.card, "Menu");
    const Ref<Object> column = look::Column(modal.card).At(0, -64);
    look::PrimaryButton(column, "Button-Resume", "Resume");
    // Keeps the caption rather than the button, so that the screen can reword it.
    screen->soundText = look::CaptionOf(look::QuietButton(column, "Button-Sound", "Sound"));
    look::AlertButton(column, "Button-Exit", "Leave game");
    look::CloseButton(modal.card);
}

void AddLoadingScreens(const Stage& stage) {
    const Ref<Object> veil = look::Backdrop(stage.canvas);
    look::Spinner(veil, 280, look::kGold).At(0, 80);
    look::Pulse(look::Picture(veil, "ludo/dice_5", Vec2{140}).At(0, 80), 0.12f);
    // Left aligned, so the start of the text stays in place when its length changes.
    stage.Adopt<LoadingScreen>(veil)->loadingText =
        look::Heading(veil, "", {300, 80}).Aligned(engine::Align::Left).At(36, -150);

    // A screen of its own that has a scrim but shows nothing, as the scrim is tinted fully clear.
    stage.Adopt<LoadingScreenSilent>(look::Scrim(stage.canvas).Tinted(engine::kClear));
}

}  // namespace

void AddMenuDialogs(const Stage& stage) {
    AddNameChange(stage);

    const Dialog<ExitGamePopup> exit(stage, "Quit", "Do you want to quit the game?");
    exit.Answer("Button-Back", "No", look::kQuiet);
    exit.Answer("Button-Yes", "Yes", look::kAlert);

    const Dialog<InsufficientCoinsPopup> coins(stage, "Not Enough Coins",
                                               "You need more coins to join this table.");
    coins.Answer("Button-Back", "Back", look::kQuiet);
    coins.Answer("Button-Buy", "Buy", look::kGold);

    const Dialog<ForceLoginPopup> login(stage, "Already Signed In",
                                        "This account is in use on another device.");
    login.Answer("Button-Back", "Back", look::kQuiet);
    login.Answer("Button-Login", "Log in", look::kGreen);

    const Dialog<ForceLinkPopup> link(
        stage, "Another Account", "The data on this device belongs to another account, and will be removed.");
    link.Answer("Button-Back", "OK", look::kGreen);
}

void AddTableDialogs(const Stage& stage) {
    AddPauseMenu(stage);

    const Dialog<GameMenuScreen> leave(stage, "Leave Game",
                                       "Do you really want to leave? You will lose this game.");
    leave.Answer("Button-No", "No", look::kQuiet);
    leave.Answer("Button-Yes", "Yes", look::kAlert);

    const Dialog<InvalidSessionPopup> session(stage, "Session Ended", "");
    // The message starts empty; through this field the screen can fill it in.
    session.screen->descriptionsText = session.message;
    session.Answer("Button-Exit", "Exit", look::kAlert);
}

void AddCommonDialogs(const Stage& stage) {
    // Must come first: the messages below are drawn over the loading screens only because they are
    // added to the canvas after them.
    AddLoadingScreens(stage);

    // Without an icon the top of the card stays free for the heading, which is bound to the screen
    // on the next line.
    const auto titled = MessageDialog<TitleCommonPopup>(stage, nullptr);
    titled.screen->titleText = titled.title;
    titled.Answer("Button-Back", "OK", look::kGreen);

    const auto confirm = MessageDialog<ConfirmPopup>(stage, "help");
    confirm.Answer("Button-Back", "Cancel", look::kQuiet);
    confirm.Answer("Button-Ok", "OK", look::kGreen);

    const auto options = MessageDialog<CommonPopupTwoButtons>(stage, "help");
    // Both captions start empty. The buttons are stored first because the two caption lines below
    // read them back from the screen.
    options.screen->firstOptionButton = options.Answer("Button-FirstOption", "", look::kGreen);
    options.screen->secondOptionButton = options.Answer("Button-SecondOption", "", look::kQuiet);
    options.screen->firstButtonText = look::CaptionOf(options.screen->firstOptionButton);
    options.screen->secondButtonText = look::CaptionOf(options.screen->secondOptionButton);
    // Neither option is a plain way back, so the close button takes the name that the back answer
    // has in the other message dialogs.
    look::CloseButton(options.card).Named("Button-Back");

    // The Dialog may go at the end of this line: the screen's fields are already bound, and the
    // objects belong to the canvas.
    MessageDialog<CommonPopup>(stage, "info").Answer("Button-Back", "OK", look::kGreen);
}

}  // namespace qo::ludo::ui::scene
