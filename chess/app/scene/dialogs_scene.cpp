/*
 * Builds the canvas with its input and factories, and the overlays that lie over a game: pause,
 * promotion, popup and toast. AddScreenCanvas has to run first, since AddPopup registers its panel
 * with the PopupFactory that it puts there. Each overlay function lays out the widgets and stores
 * handles to them in a component, which works on them later; closures given to widgets copy those
 * handles, because they run after the building function has returned.
 */
#include "chess/app/scene/parts.h"
#include "chess/app/screens/generic_popup_ui.h"
#include "chess/app/screens/pause_ui.h"
#include "chess/app/screens/toast_message.h"
#include "chess/app/session/sounds.h"
#include "chess/game/managers/pawn_promotion_ui.h"
#include "chess/game/set/chess_set.h"
#include "engine/ui/canvas.h"
#include "framework/input/input_manager.h"
#include "framework/ui/on_back_key.h"
#include "framework/ui/popup_factory.h"

namespace ReDuzur {
namespace {

namespace anchor = engine::anchor;
using namespace ChessEngine::Game;

constexpr Vec2 kPopupSize{1000, 490};
// The popup over a game that leaves no room for it.
constexpr float kStripHeight = 210;
constexpr float kStripEdge = 36;
constexpr Vec2 kStripButtonSize{330, 130};

// The name does three jobs: it is the heading shown and the stem of two object names, as in
// Sound-Row and Sound-Toggle.
Ref<engine::Toggle> AddSetting(Ref<Object> card, const std::string& name, std::string icon, float y) {
    const Ref<Object> row = look::Plate(card, name + "-Row", {700, 140}).At(0, y);
    look::Icon(row, std::move(icon), 64, look::kSky).Dock(anchor::kLeft, {36, 0});
    look::Heading(row, name, {340, 76}).Aligned(engine::Align::Left).Dock(anchor::kLeft, {130, 0});
    return look::Switch(row, name + "-Toggle").Dock(anchor::kRight, {24, 0});
}

PawnPromotionPictures PromotionPictures() {
    using enum ChessPieceType;
    const auto white = [](ChessPieceType type) { return PiecePicture(type, ChessColor::White); };
    const auto black = [](ChessPieceType type) { return PiecePicture(type, ChessColor::Black); };
    // The order is rook, knight, queen, bishop for each colour. All eight values have one type, so
    // a swap would still compile and put the wrong piece on a tile.
    return {white(Rook), white(Knight), white(Queen), white(Bishop),
            black(Rook), black(Knight), black(Queen), black(Bishop)};
}

}  // namespace

Ref<Object> AddScreenCanvas() {
    const Ref<Object> canvas = engine::AddCanvas("Canvas");
    canvas->Add<VTools::UI::ScreenFactory>();
    canvas->Add<VTools::UI::PopupFactory>();
    // Made before the input map, which refers to it: Escape is handed to this component.
    const auto backKey = canvas->Add<VTools::UI::OnBackKey>();
    canvas->Add<VTools::Adapters::InputManager>()->inputControls = {{engine::Key::Escape, {backKey}}};
    return canvas;
}

void AddPauseScreen(Ref<Object> canvas) {
    const auto [root, card] = look::Modal(canvas, "PauseUI", {820, 980});
    const Ref<PauseUI> screen = AddScreen<PauseUI>(root);
    look::Title(card, "Paused");
    look::Caption(card, "The clocks keep running").At(0, 305);
    screen->_audioToggle = AddSetting(card, "Sound", "volume_up", 175);
    screen->vibrationToggle = AddSetting(card, "Vibration", "vibration", 15);
    look::PrimaryButton(card, "Resume-Button", "Resume", {700, 144}).At(0, -185);
    look::AlertButton(card, "Leave-Button", "Leave", {700, 144}).At(0, -360);
}

void AddPromotionChooser(Ref<Object> canvas) {
    const auto [root, card] = look::Modal(canvas, "PawnPromotionUI", {980, 700});
    const Ref<PawnPromotionUI> screen = AddScreen<PawnPromotionUI>(root);
    screen->Bg = card;
    screen->pawnPromotionSo = PromotionPictures();
    look::Title(card, "Promote your pawn");

    // Four tiles of 204 with three gaps of 22 take 882 of the card's 980.
    const auto row = look::Row(card, {}, 22).At(0, 25);
    const auto group = row.Root()->Add<engine::ToggleGroup>();
    const auto addChoice = [&, screen](PawnPromotionType type) {
        const std::string name(ToString(PieceTypeOf(type)));
        const auto tile = look::ChoiceTile(row, name + "-Toggle", "", {204, 270}, group);
        // Choosing another tile in the group also fires this for the one that goes off. Only the
        // tile going on may click and select, or a change from queen to rook would report both.
        tile->Changed.Listen(*screen, [screen, type](bool isOn) {
            if (!isOn) return;
            PlayClick();
            screen->SelectPawn(type);
        });
        if (type == PawnPromotionType::Queen) screen->defaultToggle = tile;
        look::Caption(tile, name, {190, 52}).At(0, -96).Tinted(look::kText);
        // Each tile starts with the white queen; the returned handle lets the screen put in
        // another picture.
        return look::Picture(tile, "chess/white_queen", {176, 176}).Named("Picture").At(0, 24);
    };
    screen->queen = addChoice(PawnPromotionType::Queen);
    screen->rook = addChoice(PawnPromotionType::Rook);
    screen->bishop = addChoice(PawnPromotionType::Bishop);
    screen->knight = addChoice(PawnPromotionType::Knight);

    look::PrimaryButton(card, "Use-Button", "Promote")
        .Dock(anchor::kBottom, {0, 52})
        .OnClick(*screen, [screen] {
            PlayClick();
            screen->Use();
        });
}

void AddPopup(Ref<Object> canvas, Ref<CameraHandler> cameras) {
    const auto [root, card] = look::Modal(canvas, "GenericPopupUI", kPopupSize);
    // Low on a light veil, so that the player can see how the game has ended.
    root->Get<engine::Image>()->SetAlpha(0.35f);
    const Ref<GenericPopupUI> popup = root->Add<GenericPopupUI>();
    popup->card = engine::BoxOf(card);
    popup->boardView = cameras;
    popup->restingBottom = 40;
    popup->gap = 24;
    popup->tightGap = 4;
    popup->cardSize = kPopupSize;
    popup->stripHeight = kStripHeight;
    canvas->Get<VTools::UI::PopupFactory>()->allPanels.push_back(popup);
    root.Hidden();

    const auto column = look::Column(card, {}, 0);
    popup->popupIcon = look::Icon(column, "wifi_off", 120, look::kAlert).Named("PopupIcon");
    const auto title = look::Heading(column, "").Tinted(look::kGold).Named("Title");
    const auto info = look::Body(column, "").Named("Info");
    const auto okay = look::PrimaryButton(card, "Okay-Button", "Okay");
    popup->playerNameText = title;
    popup->infoText = info;
    popup->okayButtonText = look::CaptionOf(okay);
    // Rearranges the same widgets for either form, so each branch sets every size and place the
    // other one changes; a value left out would linger from the previous form.
    popup->shape = [card, column, title, info, okay](GenericPopupUI::Form form, Vec2 size) {
        card.Sized(size.x, size.y);
        if (form == GenericPopupUI::Form::Card) {
            column.At(0, 92);
            title.Sized(820, 100).TextSize(70);
            info.Sized(900, 130).TextSize(48);
            okay.Sized(look::kButtonSize.x, look::kButtonSize.y).Dock(anchor::kBottom, {0, 40});
            return;
        }
        // The texts take what the button leaves.
        const float textsWidth = size.x - kStripButtonSize.x - 3 * kStripEdge;
        // On a strip 1080 wide the texts get 1080 - 330 - 108 = 642. The column's centre goes to
        // (642 - 1080) / 2 + 36 = -183, so the texts run from -504 to 138 and leave 36 on either
        // side of them.
        column.At((textsWidth - size.x) / 2 + kStripEdge, 0);
        title.Sized(textsWidth, 80).TextSize(58);
        info.Sized(textsWidth, 100).TextSize(40);
        okay.Sized(kStripButtonSize.x, kStripButtonSize.y).Dock(anchor::kRight, {kStripEdge, 0});
    };
    // Title and info were made without a size, so the card form is applied once here.
    popup->shape(GenericPopupUI::Form::Card, kPopupSize);
}

void AddToast(Ref<Object> canvas) {
    const Ref<Object> area = look::SafeArea(canvas);
    // The component sits on the area, so hiding the pill doesn't switch the component off as well.
    const Ref<ToastMessage> toast = area->Add<ToastMessage>();
    const auto pill = look::Pill(area, "", {750, 92}, look::kQuiet)
                          .TextSize(38)
                          .Named("Toast")
                          .Dock(anchor::kBottom, {0, 44});
    toast->root = pill.Hidden();
    toast->message = pill;
}

}  // namespace ReDuzur
