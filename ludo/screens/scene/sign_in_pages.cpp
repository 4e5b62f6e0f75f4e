/*
 * Builds the login, sign-up, guest and name pages. Each page's objects are created on the stage, a
 * screen class is adopted onto the page's root, and that screen's public references are then
 * filled with the new widgets. The screens act through these references and through the button
 * names given here, so a name such as "Button-Play" must match the string its handler compares.
 * Form and AddNameForm hold the layout that several pages share.
 */
#include "ludo/screens/login_screen.h"
#include "ludo/screens/scene/parts.h"
#include "ludo/screens/sign_in_forms.h"
#include "ludo/screens/sign_in_popups.h"

namespace qo::ludo::ui::scene {
namespace {

using engine::InputField;

const Vec2 kFieldSize{840, 132};
const Vec2 kButtonSize{720, 152};
constexpr int kLongestName = 20;

/// A card on `page` with a picture and a request; gives the column for its fields.
Ref<Object> Form(const look::PageParts& page, std::string request, float height) {
    const Ref<Object> card =
        look::Card(page.content, "Form", {kCardWidth, height}).Dock(anchor::kTop, {0, 60});
    const Ref<Object> column = look::Column(card);
    look::Picture(column, "ludo/mode_friends", {360, 240});
    look::Heading(column, std::move(request), {kInnerWidth, 90});
    return column;
}

/// Gives the button that submits it.
Ref<Object> AddNameForm(const look::PageParts& page, NameForm& screen) {
    // Both name pages can be filled in here because their screens derive from NameForm; what to do
    // with the returned button is left to the caller.
    const Ref<Object> form = Form(page, "What shall we call you?", 900);
    screen.userNameInput = look::TextField(form, "Input-Name", "Your name", kFieldSize);
    // This is only the upper limit; the lower one is tested on submit, in
    // NameForm::IsNameLongEnough.
    screen.userNameInput->maxLength = kLongestName;
    screen.errorMessageText = ErrorLine(form);
    return look::PrimaryButton(form, "Button-Play", "Play", kButtonSize);
}

void AddLogin(const Stage& stage) {
    const Ref<Object> root = look::Layer(stage.canvas, "Page");
    look::Backdrop(root);
    const auto screen = stage.Adopt<LoginScreen>(root);
    Logo(root).At(0, 330);
    const Ref<Object> choices = look::Column(root).At(0, -380);
    screen->loginScreenButtons = {look::PrimaryButton(choices, "Button-Guest", "Play as guest", kButtonSize),
                                  look::QuietButton(choices, "Button-SignUp", "Sign up", kButtonSize)};
    screen->errorMessageText = ErrorLine(choices);
    // The popup goes on the scrim's root because TogglePopup switches the popup's own object on
    // and off, and the scrim has to follow.
    screen->_nonEmailWarningPopup =
        look::Scrim(root, "NonEmailWarningPopup").Hidden().Root()->Add<NonEmailWarningPopup>();
    screen->emptyScreen = look::Backdrop(root).Named("EmptyScreen");
    stage.factory->defaultScreen = screen;
}

void AddSignUp(const Stage& stage) {
    const look::PageParts page = stage.Page("Sign Up");
    const auto screen = stage.Adopt<SignUpScreen>(page.root);
    const Ref<Object> form = Form(page, "Create an account", 1220);
    screen->emialInput = look::TextField(form, "Input-Email", "Email", kFieldSize);
    screen->passwordInput = look::TextField(form, "Input-Password", "Password", kFieldSize);
    screen->passwordConfInput = look::TextField(form, "Input-Confirmation", "Password again", kFieldSize);
    screen->passwordInput->content = screen->passwordConfInput->content = InputField::Content::Secret;
    screen->errorMessageText = ErrorLine(form);
    screen->buttons = {NeedsNetwork(look::PrimaryButton(form, "Button-SignUp", "Sign up", kButtonSize))};
}

}  // namespace

void AddSignInPages(const Stage& stage) {
    AddLogin(stage);
    AddSignUp(stage);

    const look::PageParts guestPage = stage.Page("Guest");
    const auto guest = stage.Adopt<GuestScreen>(guestPage.root);
    // GuestScreen keeps the button so that its OnFrame can tint it by the state of the network.
    guest->buttons = {NeedsNetwork(AddNameForm(guestPage, *guest))};

    const look::PageParts namePage = stage.Page("Your Name");
    // UsernameScreen answers only "Button-Play" and passes no other name on to Screen, so a back
    // button would do nothing here.
    namePage.back.Hidden();
    AddNameForm(namePage, *stage.Adopt<UsernameScreen>(namePage.root));
}

}  // namespace qo::ludo::ui::scene
