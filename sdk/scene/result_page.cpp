/*
 * Builds the result page for one orientation, with a panel for waiting and one for the outcome.
 * The outcome holds two alternatives in the same place: a decided game, with three verdicts of
 * which one shows at a time, and a draw with boards of its own. All parts are stored in
 * KUVGameOverUI, which fills and switches them. Rows carry a ReadingOrder component, so the order
 * in which children are added is the order of reading, not a fixed left and right.
 */
#include <algorithm>

#include "framework/look/look.h"
#include "sdk/scene/pages.h"
#include "sdk/ui/kuv_game_over_ui.h"
#include "sdk/ui/localize_text.h"
#include "sdk/ui/reading_order.h"

namespace KUVSDK {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace anchor = look::anchor;

const Vec2 kBoardSize{460, 540};

// The component goes on the card's root, so the board and its look share one object, which
// AddResult uses to attach the crown.
Ref<ScoreBoardElement> AddBoard(Ref<Object> row, const std::string& name, engine::Color color) {
    const auto card = look::Card(row, name, kBoardSize);
    const auto board = card.Root()->Add<ScoreBoardElement>();
    board->avatarImage = WebAvatar(card, 220, color).At(0, 110);
    board->playerName = look::Heading(card, "", {410, 76}).At(0, -50);
    board->score = look::Number(card, "", 104).Sized(410, 130).At(0, -150).Tinted(color);
    // Hidden from the start, so a game without a prize shows no empty coin plate.
    board->prize = look::CoinAmount(card, "", {260, 84}, look::kTile).At(anchor::kBottom, {0, -4}).Hidden();
    look::PopInWhenShown(card, 0.2f);
    return board;
}

/// The width the label needs for the longer of the two wordings.
float WidestWording(engine::Label& label, const Wording& wording) {
    // A label can measure only the text it holds, so both wordings are set in turn and the Arabic
    // one is left in it. The caller has to call Localize afterwards, as AddVerdict does.
    label.SetText(wording.english);
    const float english = label.PreferredSize().x;
    label.SetText(wording.arabic);
    return std::max(english, label.PreferredSize().x);
}

/// The words of a result, under their picture in portrait; in landscape, where the boards leave no room
/// above them, with a smaller picture beside them.
Ref<Object> AddVerdict(const pages::Copy& copy, Ref<Object> parent, const std::string& name, Wording wording,
                       engine::Color color, std::string_view picture) {
    constexpr float kTextSize = 128;
    constexpr float kTextHeight = 190;
    constexpr float kSidePicture = 170;
    const auto verdict = look::Layer(parent, name);
    const bool isPortrait = copy.orientation == engine::Orientation::Portrait;
    // The picture spans 520 to 840 in height and the words below it 315 to 505, so they don't
    // touch.
    if (isPortrait && !picture.empty())
        look::PopInWhenShown(look::Picture(verdict, picture, {320, 320}).At(0, 680));

    const auto line = look::Row(verdict, {}, 36).At(0, copy.Either(410, 420));
    line.Root()->Add<ReadingOrder>();
    // Added to the row before the text, which puts it on the side where reading starts.
    if (!isPortrait && !picture.empty())
        look::PopInWhenShown(look::Picture(line, picture, Vec2{kSidePicture}));
    const auto text = look::Number(line, "", kTextSize).Tinted(color);
    // Beside a picture the box must fit the words, or the picture would stand far from them.
    // Taking the longer wording keeps the row valid in both languages: widths of 500 and 380 give
    // 524. Without a picture in the row, a fixed 960 is enough.
    const float width = isPortrait || picture.empty() ? 960 : WidestWording(*text, wording) + 24;
    text.Sized(width, kTextHeight);
    // The wording is moved away here, so it must be measured before this line.
    Localize(text, std::move(wording));
    look::PopInWhenShown(text);
    return verdict;
}

// The leave button lies inside this layer and is separate from the one among the result's buttons,
// so the player can go before any result arrives.
void AddWaitingPanel(KUVGameOverUI& result, Ref<Object> panel) {
    const auto waiting = look::Layer(panel, "ScoreSync");
    result.scoreSyncPanel = waiting;
    look::Spinner(waiting, 170).At(0, 190);
    Localize(look::Heading(waiting, "", {960, 90}), {"Waiting for the result...", "في انتظار النتيجة..."});
    result.backLoadingGameButton =
        look::QuietButton(waiting, "Button-BackWaiting", "", {420, 132}).At(0, -340);
    Localize(look::CaptionOf(result.backLoadingGameButton->GetObject()), {"Leave", "خروج"});
}

// Needs gameResultPanel to be set already, as the buttons become its children and are shown or
// hidden with it.
void AddButtons(const pages::Copy& copy, KUVGameOverUI& result) {
    const Ref<Object> parent = result.gameResultPanel;
    const Ref<Object> buttons = copy.orientation == engine::Orientation::Portrait
                                    ? look::Column(parent).At(0, -620)
                                    : look::Row(parent).At(0, -425);
    // Only a row has a side where reading starts; a column is the same in both languages.
    if (copy.orientation == engine::Orientation::Landscape) buttons->Add<ReadingOrder>();
    const Vec2 size = copy.Either(look::kButtonSize, {460, 140});
    // The order of creation is the order on the page, with the new battle first.
    result.newGameButton = look::GoldButton(buttons, "Button-NewBattle", "", size);
    result.backGameButton = look::PrimaryButton(buttons, "Button-Back", "", size);
    result.shareButton = look::QuietButton(buttons, "Button-Share", "", size);
    Localize(look::CaptionOf(result.newGameButton->GetObject()), {"New battle", "معركة جديدة"});
    Localize(look::CaptionOf(result.backGameButton->GetObject()), {"Continue", "متابعة"});
    Localize(look::CaptionOf(result.shareButton->GetObject()), {"Share", "مشاركة"});
}

}  // namespace

void pages::AddResult(const Copy& copy) {
    const auto [holder, panel] = AddFrame(copy, "ResultPage");
    const auto result = holder->Add<KUVGameOverUI>();
    result->UIPanel = panel;
    result->speed = -14;
    AddWaitingPanel(*result, panel);

    // One layer for everything that waits for a result, so it can be switched against the waiting
    // panel as a whole.
    const auto outcome = look::Layer(panel, "GameResult");
    result->gameResultPanel = outcome;
    result->rotatorBg = look::Picture(outcome, "look/rays", Vec2{1400})
                            .At(0, copy.Either(560, 200))
                            .Tinted(look::kGold.WithAlpha(0.22f));
    // Created before the boards and verdicts so that it lies behind them.
    result->confettiLayer = look::Layer(outcome, "ConfettiBehind");
    const float boardHeight = copy.Either(-70, -10);

    const auto decided = look::Layer(outcome, "WinLose");
    result->winLoseContainer = decided;
    // The three verdicts share one position. The winner's starts active and the other two are
    // switched off, so they don't overlap before the component chooses.
    result->winnerContent =
        AddVerdict(copy, decided, "Winner", {"You won!", "لقد فزت!"}, look::kGold, "look/trophy");
    result->loserContent =
        AddVerdict(copy, decided, "Loser", {"You lost", "لقد خسرت"}, look::kText, "sdk/silver_medal");
    result->loserContent->SetActive(false);
    // The empty picture name leaves out the picture in both orientations, and the text gets the
    // full width.
    result->soloContent = AddVerdict(copy, decided, "Solo", {"Your score", "نتيجتك"}, look::kText, "");
    result->soloContent->SetActive(false);
    // The winner first, on the side where the reader starts.
    const auto boards = look::Row(decided, {}, 44).At(0, boardHeight);
    boards.Root()->Add<ReadingOrder>();
    result->winnerPlayerScoreBoard = AddBoard(boards, "WinnerBoard", look::kGold);
    // A child of the winner's board, so it follows that board to whichever side the reading order
    // puts it.
    result->winnerCrown = look::Picture(result->winnerPlayerScoreBoard->GetObject(), "look/crown", {140, 140})
                              .At(anchor::kTop, {0, -6});
    result->loserScoreBoard = AddBoard(boards, "LoserBoard", look::kMutedText);

    // The draw has its own pair of boards, as neither side gets the winner's gold or the crown. It
    // starts hidden because it covers the same place as the decided result.
    const auto drawn = look::Layer(outcome, "Draw").Hidden();
    result->drawContainer = drawn;
    // The returned layer isn't kept: this verdict has no alternative and shows whenever the draw
    // does.
    AddVerdict(copy, drawn, "Tie", {"It's a draw", "تعادل"}, look::kSky, "sdk/versus");
    const auto drawBoards = look::Row(drawn, {}, 44).At(0, boardHeight);
    drawBoards.Root()->Add<ReadingOrder>();
    result->drawPlayer1ScoreBoard = AddBoard(drawBoards, "DrawBoard1", look::kSky);
    result->drawPlayer2ScoreBoard = AddBoard(drawBoards, "DrawBoard2", look::kSky);

    // Comes after gameResultPanel is set, and serves the decided result and the draw alike.
    AddButtons(copy, *result);
}

}  // namespace KUVSDK
