/*
 * Describes how to build the master object that a scene's BaseController is given.
 * AddBaseController stores BuildGameMaster as a template, and that function puts together the
 * apple count, dialogs, toast, fader and audio. The four visual parts each get a canvas with an
 * order of its own, so their stacking is set by those constants and not by the order of the calls.
 * The builders create the objects and hand them to their components through public fields; showing
 * and hiding is left to those components.
 */
#include "minigames/knife/audio/sound.h"
#include "minigames/knife/dialogs/dialog_controller.h"
#include "minigames/knife/dialogs/dialog_overlay.h"
#include "minigames/knife/scenes/widgets.h"
#include "minigames/knife/support/base_controller.h"
#include "minigames/knife/support/game_master.h"
#include "minigames/knife/support/general_function.h"
#include "minigames/knife/support/screen_fader.h"
#include "minigames/knife/support/toast.h"

namespace KunaiThrow {
namespace {

using engine::Animator;
using engine::Clip;
using engine::Object;
using engine::Ref;
using KUVSDK::Wording;
namespace anchor = look::anchor;

Ref<Object> AddCanvasTo(Ref<Object> master, std::string name, int order) {
    const Ref<Object> canvas = master->AddChild(std::move(name));
    canvas->Add<engine::Canvas>(order);
    return canvas;
}

Clip Fading(float from, float to, float seconds) {
    return Clip().Fade("", {{0, from}, {seconds, to}});
}

/// High up, over pictures rather than titles, buttons or their labels.
void AddToast(Ref<Object> canvas) {
    const Ref<Object> object = look::Area(canvas, "Toast", {1000, 110}).At(0, 400);
    // The group starts at zero alpha and the Idle clip holds it there, so no empty toast shows
    // before the first message.
    object->Add<engine::Group>()->alpha = 0;
    const auto toast = object->Add<Toast>();
    // The text's margin is narrow, so the plate reaches out beyond the box that follows the text.
    const auto background = look::Area(object, "Background", {600, 110});
    look::Plate(background, "Plate", {600, 110}, look::kIndigo.Darker(0.4f), 55).Fill({-36, 0, -36, 0});
    toast->backgroundTransform = engine::BoxOf(background);
    toast->messageTransform = look::Heading(object, "", {960, 90}).TextSize(48);

    // The "show" parameter alone drives the toast: nonzero fades it in over 0.15 seconds, and back
    // at 0 it fades out over 0.5.
    toast->animator = object->Add<Animator>();
    toast->animator->AddState("Idle", Fading(0, 0, 1))
        .AddState("Shown", Fading(0, 1, 0.15f))
        .AddState("Hidden", Fading(1, 0, 0.5f))
        .AddTransition("", "Shown", [](const Animator& animator) { return animator.Parameter("show") != 0; })
        .AddTransition("Shown", "Hidden",
                       [](const Animator& animator) { return animator.Parameter("show") == 0; });
}

void AddFader(Ref<Object> canvas) {
    const Ref<Object> object = look::Layer(canvas, "ScreenFader");
    const auto fader = object->Add<ScreenFader>();
    fader->image = object->Add<engine::Image>(engine::Sprite(), look::kIndigo.WithAlpha(0));
    // While visible, the image catches taps even when it is still transparent. That is why it
    // starts invisible: otherwise it would block the whole screen from the beginning.
    fader->image->takesTaps = true;
    fader->image->SetVisible(false);
    fader->animator = object->Add<Animator>();
    fader->animator->AddState("Idle", Clip(1))
        .AddState(ScreenFader::kOutState, Fading(0, 1, ScreenFader::DURATION))
        .AddState(ScreenFader::kInState, Fading(1, 0, ScreenFader::DURATION));
}

// Builds what both kinds of dialog share, and the callers add the buttons. Kind must have the
// fields title, message and hidingAnimation, which are filled in here.
template <class Kind>
Ref<Kind> AddDialog(Ref<Object> object) {
    engine::BoxOf(object).SetSize({880, 620});
    const auto card = look::Card(object, "Card", {880, 620});
    const auto dialog = object->Add<Kind>();
    dialog->title = look::Title(card, "");
    dialog->message = look::Body(card, "", {760, 200}).At(0, 20);
    // This must be set before the animator is built, since the "hide" state copies its clip from
    // here. Keeping one clip for both means that they cannot differ in length.
    dialog->hidingAnimation = Clip().ScaleEvenly("", {{0, 1}, {0.18f, 0, engine::Ease::InBack}});
    object->Add<Animator>()
        ->AddState("Idle", Clip().ScaleEvenly("", {{0, 1}, {1, 1}}))
        .AddState("show", Clip().ScaleEvenly("", {{0, 0}, {0.25f, 1, engine::Ease::OutBack}}), "Idle")
        .AddState("hide", *dialog->hidingAnimation);
    return dialog;
}

void BuildOkDialog(Ref<Object> object) {
    const auto dialog = AddDialog<Dialog>(object);
    // The dialog is captured by value because the click comes long after this function has
    // returned; a captured reference would dangle.
    Bind(look::PrimaryButton(object, "Button-Ok", Wording{"OK", "حسنًا"}.Chosen()), [dialog] {
        dialog->OnCloseClick();
    }).At(0, -190);
}

void BuildYesNoDialog(Ref<Object> object) {
    const engine::Vec2 size{360, 144};
    const auto dialog = AddDialog<YesNoDialog>(object);
    Bind(look::QuietButton(object, "Button-No", Wording{"No", "لا"}.Chosen(), size), [dialog] {
        dialog->OnNoClick();
    }).At(-200, -190);
    Bind(look::PrimaryButton(object, "Button-Yes", Wording{"Yes", "نعم"}.Chosen(), size), [dialog] {
        dialog->OnYesClick();
    }).At(200, -190);
}

void AddDialogs(Ref<Object> canvas) {
    const auto veil = look::Scrim(canvas, "DialogOverlay");
    // The veil must start hidden, as it covers the canvas and no dialog is open yet.
    veil->SetVisible(false);
    veil.Root()->Add<DialogOverlay>()->overlay = veil;

    const auto controller = look::Layer(canvas, "Dialogs")->Add<DialogController>();
    // Five types share the one-button dialog and three share the one with two buttons. The map
    // holds builders, so no dialog is created here, and a new DialogType needs an entry in one of
    // these lists.
    for (const DialogType type :
         {DialogType::Pause, DialogType::Settings, DialogType::Ok, DialogType::Shop, DialogType::Win}) {
        controller->baseDialogs[type] = {"OkDialog", BuildOkDialog};
    }
    for (const DialogType type : {DialogType::QuitGame, DialogType::YesNo, DialogType::RateGame}) {
        controller->baseDialogs[type] = {"YesNoDialog", BuildYesNoDialog};
    }
}

// Music and Sound get speakers of their own, three in all, so the looping tune shares none with
// the clicks and other effects.
void AddAudio(Ref<Object> object) {
    const auto music = object->Add<Music>();
    music->audioSource = object->Add<engine::Speaker>();
    music->audioSource->loop = true;
    music->musicClips = {{Music::Type::MainMusic, engine::Sound("knife/home_music")}};

    const auto sound = object->Add<Sound>();
    sound->audioSource = object->Add<engine::Speaker>();
    sound->loopAudioSource = object->Add<engine::Speaker>();
    sound->buttonClips = {{Sound::Button::Default, engine::Sound("look/click")}};
    sound->otherClips = {{Sound::Others::Other1, engine::Sound("look/pop")},
                         {Sound::Others::Other2, engine::Sound("look/whoosh")}};
}

void BuildGameMaster(Ref<Object> master) {
    master->Add<GameMaster>();
    // The pill is laid out inside the safe area, which keeps it clear of notches and rounded
    // corners, and GeneralFunction receives it as the label for the apples.
    const auto apples =
        look::Pill(look::SafeArea(AddCanvasTo(master, "AppleCanvas", kAppleOrder)), "", {226, 96})
            .Named("Apples")
            .TextSize(56)
            .Dock(anchor::kTopRight, {36, 44});
    apples->picture = engine::Sprite("knife/apple");
    master->Add<GeneralFunction>()->appleLbl = apples;

    AddDialogs(AddCanvasTo(master, "DialogCanvas", kDialogOrder));
    AddToast(AddCanvasTo(master, "ToastCanvas", kToastOrder));
    AddFader(AddCanvasTo(master, "FaderCanvas", kFaderOrder));
    AddAudio(master->AddChild("Audio"));
}

}  // namespace

void AddBaseController(Music::Type music) {
    const auto controller = Object::Create("BaseController")->Add<BaseController>();
    // The builder is handed over, not called, so adding the controller creates none of the
    // master's canvases by itself.
    controller->gameMaster = {"GameMaster", BuildGameMaster};
    controller->music = music;
}

}  // namespace KunaiThrow
