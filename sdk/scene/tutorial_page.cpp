/*
 * Builds the tutorial page: a card on which the game's tutorial pages lie on top of each other,
 * arrows to turn them, a row for progress dots and a skip button. The pictures start hidden, and
 * the component on the holder receives them along with the controls. Texts are given in pairs,
 * English first and Arabic second.
 */
#include "framework/look/look.h"
#include "sdk/scene/pages.h"
#include "sdk/ui/kuv_tut_ui.h"
#include "sdk/ui/localize_text.h"
#include "sdk/ui/reading_order.h"

namespace KUVSDK {
namespace {

using engine::Vec2;

void AddPage(const pages::Copy& copy, engine::Ref<engine::Object> card, KUVTutUI& tutorial,
             const TutorialPage& page) {
    const Vec2 center = copy.Either({0, 130}, {-310, 0});
    const auto picture =
        look::Picture(card, page.picture, Vec2{copy.Either(780.0f, 540.0f)}).At(center.x, center.y).Hidden();
    look::PopInWhenShown(picture);
    // The caption is a child of the picture, so it is hidden with it and placed relative to its
    // centre. In landscape -310 + 600 puts it at 290 on the card; in portrait 130 - 530 puts it at
    // -400.
    const auto caption = look::Body(picture, "", copy.Either({800, 250}, {580, 480})).TextSize(52);
    Localize(caption.At(look::anchor::kCenter, copy.Either({0, -530}, {600, 0})), page.caption);
    // Side by side in landscape, the picture comes first in the reader's direction.
    picture->GetObject().Add<ReadingSide>();
    caption->GetObject().Add<ReadingSide>();

    // The three lists grow together, so one index means the same page in each. Both languages
    // share one sprite.
    tutorial.tutorialSprites.push_back(picture);
    tutorial.englishSprites.push_back(picture->sprite);
    tutorial.arabicSprites.push_back(picture->sprite);
}

}  // namespace

void pages::AddTutorial(const Copy& copy, const GamePresentation& game) {
    const auto [holder, panel] = AddFrame(copy, "Tutorial");
    const auto tutorial = holder->Add<KUVTutUI>();
    tutorial->UIPanel = panel;

    Localize(look::Number(panel, "", 88).Sized(900, 140).At(0, copy.Either(790, 440)),
             {"How to play", "طريقة اللعب"});
    const auto card =
        look::Card(panel, "Card", copy.Either({900, 1160}, {1260, 620})).At(0, copy.Either(100, 40));
    for (const TutorialPage& page : game.tutorial) AddPage(copy, card, *tutorial, page);

    // The next page lies the way the reader reads, and its arrow points there.
    const Vec2 arrow = copy.Either({380, -590}, {760, 40});
    // The buttons mirror each other around the centre: in portrait they stand at x -380 and 380,
    // both at y -590.
    tutorial->previousBtn =
        look::IconButton(panel, "Button-Previous", "chevron_left", look::kQuiet, 140).At(-arrow.x, arrow.y);
    tutorial->nextBtn =
        look::IconButton(panel, "Button-Next", "chevron_right", look::kQuiet, 140).At(arrow.x, arrow.y);
    // These captions are icon names, so the pair swaps the arrow's direction for Arabic.
    Localize(look::CaptionOf(tutorial->previousBtn->GetObject()), {"chevron_left", "chevron_right"});
    Localize(look::CaptionOf(tutorial->nextBtn->GetObject()), {"chevron_right", "chevron_left"});
    for (const auto& button : {tutorial->previousBtn, tutorial->nextBtn})
        button->GetObject().Add<ReadingSide>();

    tutorial->progressContainer = look::Row(panel, {}, 24).At(0, copy.Either(-590, -312));
    tutorial->progressPoint = {"Dot", [](engine::Ref<engine::Object> dot) {
                                   engine::BoxOf(dot).SetSize({40, 40});
                                   dot->Add<engine::Image>();
                               }};
    tutorial->emptyProgressPoint = engine::Sprite("sdk/dot_here");
    tutorial->filledProgressPoint = engine::Sprite("sdk/dot");

    tutorial->skipBtn = look::PrimaryButton(panel, "Button-Skip", "").At(0, copy.Either(-790, -432));
    tutorial->skipTutorialText = {"Skip", "تخطي"};
    tutorial->startGameText = {"Start game", "ابدأ اللعب"};
}

}  // namespace KUVSDK
