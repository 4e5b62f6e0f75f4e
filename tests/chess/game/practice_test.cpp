/*
 * Plays practice games against the computer by taps and checks what the player sees: highlights,
 * marks, clocks, the promotion chooser, the pause, the camera views and the layout. The fixture
 * starts the app at the menu, StartPractice opens a board, and SetPosition then swaps in the
 * position a test needs. Tests that tap for both sides switch the computer's Black off first.
 * Tests of screen sizes set the size and start the app again before opening a game.
 */
#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/generic_popup_ui.h"
#include "chess/app/screens/review_board.h"
#include "chess/game/board/camera_handler.h"
#include "chess/game/managers/chess_ai_game_manager.h"
#include "engine/device/screen.h"
#include "tests/chess/game/chess_test.h"

namespace chess_tests {
namespace {

class PracticeTest : public ChessTest {
protected:
    PracticeTest() { Start(); }

    /// Such as "e2 selected".
    Names Highlights() const {
        Names lit;
        for (const auto& file : Manager()->visualTable->VisualTiles) {
            for (const auto& tile : file) {
                // Selection highlights sit on a tile's Renderer and move marks on its
                // MarkRenderer, so one square can show both. This reads the former, where Marks
                // reads the latter.
                const engine::Sprite& mark = tile->Renderer->sprite;
                // std::size counts the closing zero of "chess", so 6 characters are cut, the
                // length of the prefix "chess/".
                if (mark)
                    lit.push_back(tile->GetObject().Name() + " " + mark.Name().substr(std::size("chess")));
            }
        }
        return lit;
    }

    // The square must hold a piece, since the result is used unchecked. Look it up again after a
    // move to get the piece that stands there now.
    Ref<Object> PieceOn(std::string_view square) const {
        return Manager()->visualTable->GetVisualTileByID(square)->GetVisualPiece()->GetObject();
    }

    // The pawn takes the rook on b8, which opens the chooser. The move stays unfinished, and the
    // turn White's, until a piece is confirmed.
    void ReachPromotion() {
        SetPosition("1r5k/P6p/8/8/8/8/7P/7K w - - 0 1");
        Press("a7 b8");
        host.Until("Promote your pawn", 1);
    }
};

TEST_F(PracticeTest, TapsSelectHighlightAndDeselect) {
    StartPractice();
    EXPECT_EQ(host.TextOf("BlackClock"), "0 2 : 0 0");
    Press("e2");
    EXPECT_THAT(Highlights(), ElementsAre("e2 selected", "e3 move", "e4 move"));
    // Neither square is a target of the pawn on e2, and the piece on e7 is Black's, so the
    // selection stays as it was.
    Press("e5 e7");
    EXPECT_THAT(Highlights(), ElementsAre("e2 selected", "e3 move", "e4 move"));
    // Tapping another of one's own pieces moves the selection in one tap; tapping the selected
    // piece again clears it.
    Press("g1");
    EXPECT_THAT(Highlights(), ElementsAre("f3 move", "g1 selected", "h3 move"));
    Press("g1");
    EXPECT_THAT(Highlights(), IsEmpty());
    EXPECT_EQ(Placement(), kStartPlacement);

    SetPosition("k7/8/8/3p4/4P3/8/8/K7 w - - 0 1");
    Press("e4");
    EXPECT_THAT(Highlights(), ElementsAre("d5 attack", "e4 selected", "e5 move"));
}

TEST_F(PracticeTest, TheLastMoveIsMarkedAndAKingInCheckUntilTheCheckIsAnswered) {
    StartPractice();
    // With the computer off, taps can play Black's moves too, which makes the game predictable.
    host.Find<ChessAIGameManager>()->enableBlackAI = false;
    Press("e2 e4");
    EXPECT_THAT(Marks(), ElementsAre("e2 last_move", "e4 last_move"));
    // The last tap merely selects the queen. That changes the highlights but must leave the marks
    // of the last move alone.
    Press("f7 f6 d1");
    EXPECT_THAT(Marks(), ElementsAre("f6 last_move", "f7 last_move"));
    EXPECT_THAT(Highlights(), ::testing::Contains("d1 selected"));
    Press("h5");
    EXPECT_THAT(Marks(), ElementsAre("d1 last_move", "e8 check", "h5 last_move"));
    Press("Camera-Button");
    EXPECT_THAT(Marks(), ElementsAre("d1 last_move", "e8 check", "h5 last_move"));
    // The pawn on g6 blocks the line from h5 to e8, so the check mark has to go.
    Press("g7 g6");
    EXPECT_THAT(Marks(), ElementsAre("g6 last_move", "g7 last_move"));

    // A mate keeps the check, and the next game starts unmarked.
    SetPosition("7k/5Q2/6K1/8/8/8/8/8 w - - 0 1");
    Press("f7 g7");
    EXPECT_THAT(Marks(), ElementsAre("f7 last_move", "g7 last_move", "h8 check"));
    host.Until("has won..!", 2);
    Press("Okay-Button");
    StartPractice();
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST_F(PracticeTest, AClockTurnsToTheAlertColourAtThirtySecondsAndBackAtReset) {
    StartPractice();
    const Ref<engine::Image> plate = host.Find<GameViewUI>()->playerTimerBg;
    const engine::Color running = plate->color;
    // From 2:00 down to 0:31 takes 89 seconds, within the limit of 100. At 31 the plate must still
    // have its running colour, which pins the change to 30 exactly.
    host.Until([&] { return host.TextOf("WhiteClock") == "0 0 : 3 1"; }, 100);
    host.Step();
    EXPECT_EQ(plate->color, running);
    host.Until([&] { return host.TextOf("WhiteClock") == "0 0 : 3 0"; }, 2);
    host.Step();
    EXPECT_NE(plate->color, running);
    Press("Pause-Button Leave-Button");
    StartPractice();
    EXPECT_EQ(plate->color, running);
}

TEST_F(PracticeTest, TheComputerRepliesAtEveryLevelAndCannotBeMovedFor) {
    for (const auto& [level, player] :
         {std::pair{"Easy", "ZiroreChessAI"}, {"Medium", "MediumChessAI"}, {"Hard", "ExpertChessAI"}}) {
        SCOPED_TRACE(level);
        StartPractice(level);
        EXPECT_EQ(host.Find<ChessAIGameManager>()->blackChessAI, player);
        // After e2-e4 it is Black's turn. The tap on e7 must select nothing, because that side
        // belongs to the computer.
        Press("e2 e4 e7");
        EXPECT_THAT(Highlights(), IsEmpty());
        host.Until("Wait for Opponents Turn to Complete", 4);
        AwaitTurn(ChessColor::White);
        // One move by White and one by the computer.
        EXPECT_EQ(Manager()->TurnCount, 2);
        Press("Pause-Button Leave-Button");
        host.Wait(2);
    }
    EXPECT_THAT(WalletCalls(), IsEmpty());
}

TEST_F(PracticeTest, PiecesFollowCastlingAndAKnightHops) {
    StartPractice();
    // White may castle on the king's side, and the pawn on a7 gives Black a spare move.
    SetPosition("k7/p7/8/8/8/8/8/1N2K2R w K - 0 1");
    Press("e1 g1");
    AwaitTurn(ChessColor::White);
    // A piece's local x is its file counted from 0, less 4: the rook on f1 stands at 5 - 4 = 1 and
    // the king on g1 at 6 - 4 = 2.
    EXPECT_NEAR(PieceOn("f1")->LocalPosition().x, 1, 1e-3);
    EXPECT_NEAR(PieceOn("g1")->LocalPosition().x, 2, 1e-3);

    Press("b1 c3");
    // The knight rises above 1 on its way, then settles on c3 at the resting height of 0.125.
    host.Until([&] { return PieceOn("c3")->LocalPosition().y > 1; }, 0.3);
    host.Wait(0.3);
    EXPECT_LT(glm::distance(PieceOn("c3")->LocalPosition(), {-2, 0.125f, -2}), 0.02f);
}

TEST_F(PracticeTest, NormalCountsEachTurnAndASecondGameHasAClockToo) {
    // The second round checks that a clock which has run out starts afresh in the next game.
    for (int game = 0; game < 2; ++game) {
        StartPractice("Normal");
        host.Wait(1.1);
        EXPECT_EQ(host.TextOf("WhiteClock"), "0 1 : 5 9");
        // With the 1.1 seconds before, this makes 119.1 of the 120 seconds, so the game may not be
        // lost yet.
        host.Wait(118);
        EXPECT_FALSE(host.Shows("Player Black has Won"));
        host.Until("Player Black has Won", 3);
        EXPECT_EQ(host.TextOf("Info"), "white timer has ended \n lost on time");
        Press("Okay-Button");
    }
}

TEST_F(PracticeTest, BlitzRunsOnlyTheMoversClockAndStopsAtTheEnd) {
    StartPractice();
    host.Wait(10);
    EXPECT_EQ(host.TextOf("WhiteClock"), "0 1 : 4 9");
    EXPECT_EQ(host.TextOf("BlackClock"), "0 2 : 0 0");
    Mate();
    EXPECT_EQ(host.TextOf("Title"), "Player White");

    // The back key closes the result and uncovers the finished board. The king on g6 must then
    // refuse selection, and White's clock must stand where the mate stopped it.
    host.Back();
    host.Wait(5);
    Press("g6");
    EXPECT_THAT(Highlights(), IsEmpty());
    EXPECT_EQ(host.TextOf("WhiteClock"), "0 1 : 4 9");
    EXPECT_THAT(WalletCalls(), IsEmpty());
}

TEST_F(PracticeTest, TheWinnersConfettiEndsWithTheResult) {
    // The button goes back to the menu; the back key only closes the result, over the board.
    for (const bool isByButton : {true, false}) {
        SCOPED_TRACE(isByButton ? "Main Menu" : "back key");
        // Starts over in both rounds, because after the back key the finished board stays open
        // instead of the menu.
        Start();
        StartPractice();
        Mate();
        EXPECT_TRUE(host.Shows("Confetti"));
        if (isByButton) {
            host.Tap("Main Menu");
        } else {
            host.Back();
        }
        host.Wait(0.3);
        EXPECT_EQ(host.Shows("Practice-Button"), isByButton);
        EXPECT_FALSE(host.Shows("Confetti"));
    }
}

TEST_F(PracticeTest, APromotionWaitsForItsChoice) {
    StartPractice();
    ReachPromotion();
    host.Back();
    // Selects the tiles directly instead of tapping the screen. h2-h3 is a legal move, so the turn
    // would pass to Black if the board took moves while the chooser is open.
    Manager()->visualTable->GetVisualTileByID("h2")->Select();
    Manager()->visualTable->GetVisualTileByID("h3")->Select();
    EXPECT_EQ(Game().turn, ChessColor::White);

    Press("Knight-Toggle Use-Button");
    host.Step(2);
    EXPECT_EQ(Placement(), "1N5k/7p/8/8/8/8/7P/7K");
    EXPECT_EQ(PieceOn("b8")->Name(), "Knight");
    EXPECT_EQ(Game().turn, ChessColor::Black);
    // The choice is used up by the move, so a later one cannot inherit it.
    EXPECT_EQ(Session().promotedPieceType, ChessPieceType::None);
    // The back key, which the chooser kept to itself, is the game's again.
    host.Back();
    EXPECT_TRUE(host.Shows("Paused"));
}

TEST_F(PracticeTest, TheEndOfTheGameCancelsTheChooser) {
    StartPractice();
    ReachPromotion();
    // The clock keeps running while the chooser is open, so White loses after two minutes without
    // choosing.
    host.Until("Player Black has Won", 125);
    EXPECT_FALSE(host.Shows("Promote your pawn"));
    Press("Okay-Button");
    StartPractice();
    // A promotion still pending from the last game would block this move.
    Press("e2 e4");
    EXPECT_EQ(Game().turn, ChessColor::Black);
}

TEST_F(PracticeTest, TheComputersPawnBecomesAQueenAndItsBadMoveIsReplaced) {
    StartPractice();
    // Black's king has no square to go to, since g7, g8 and h7 are all guarded. After the knight's
    // move a2-a1 is therefore Black's one legal move, and the replacement is certain.
    SetPosition("7k/5K1P/6P1/8/8/8/p7/4N3 w - - 0 1");
    Press("e1 f3");
    // Squares are file and rank from 0, so this submits d4-d5, where no piece stands. Calling it
    // directly also spares the wait for the computer.
    host.Find<ChessAIGameManager>()->OnBestMoveSubmitted({3, 3}, {3, 4});
    EXPECT_EQ(Placement(), "7k/5K1P/6P1/8/8/5N2/8/q7");
    EXPECT_EQ(Game().turn, ChessColor::White);
    EXPECT_FALSE(host.Shows("Promote your pawn"));
}

TEST_F(PracticeTest, TheBackKeyPausesAndResumesWhileThePauseKeepsTapsFromTheBoard) {
    StartPractice();
    // Taken before the pause, because TapAt hits a point on the screen whatever lies over it.
    const Vec2 pawn = host.OnScreen(PieceOn("a2")->Position());
    host.Back();
    EXPECT_TRUE(host.Shows("Paused"));
    host.TapAt(pawn);
    EXPECT_THAT(Highlights(), IsEmpty());
    const std::string clock = host.TextOf("WhiteClock");
    host.Wait(2);
    // The pause does not stop the clock, so the text has to change within two seconds.
    EXPECT_NE(host.TextOf("WhiteClock"), clock);

    host.Back();
    EXPECT_FALSE(host.Shows("Paused"));
    host.TapAt(pawn);
    EXPECT_THAT(Highlights(), ElementsAre("a2 selected", "a3 move", "a4 move"));
    Press("a2");
    // Also after the pause button and the resume button.
    Press("Pause-Button Resume-Button");
    host.Back();
    EXPECT_TRUE(host.Shows("Paused"));
    host.Back();
    EXPECT_TRUE(host.Shows("Pause-Button"));
    EXPECT_FALSE(host.Shows("Paused"));
}

TEST_F(PracticeTest, TheTopDownViewListsCapturesInOrderAndTurnsNoPieceFurther) {
    StartPractice();
    SetPosition("7k/7p/8/2n5/8/2r5/8/KNR5 w - - 0 1");
    host.Find<ChessAIGameManager>()->enableBlackAI = false;
    // The rook is taken before the top-down view opens and the knight while it is open, so the
    // list must both catch up and keep up.
    Press("c1 c3 h7 h6 Camera-Button c3 c5");
    const auto& slots = host.Find<ReviewBoard>()->blackPieces;
    EXPECT_EQ(slots[0]->sprite.Name(), "chess/black_rook");
    EXPECT_EQ(slots[1]->sprite.Name(), "chess/black_knight");
    // Two captures fill two slots, and the third must stay unused.
    EXPECT_FALSE(slots[2]->IsRunning());
    EXPECT_FALSE(host.Shows("SideView-Button"));

    const Vec3 facing = PieceOn("b1")->Forward();
    // Goes to the 3D view and back. If switching turned the pieces by a further step each time,
    // the knight would now face another way.
    Press("Camera-Button Camera-Button");
    EXPECT_LT(glm::distance(PieceOn("b1")->Forward(), facing), 1e-4f);
}

TEST_F(PracticeTest, TheCornersCanBeTappedInEveryViewOnEveryScreen) {
    for (const glm::ivec2& size : {glm::ivec2{540, 960}, {450, 1050}, {624, 960}, {768, 1024}}) {
        host.options.size = size;
        Start();
        StartPractice();
        // The views follow one another without a restart: three turns of the side view, then the
        // top-down view.
        for (const char* view : {"SideView-Button", "SideView-Button", "SideView-Button", "Camera-Button"}) {
            Press(view);
            SCOPED_TRACE(fmt::format("{}x{} after {}", size.x, size.y, view));
            for (const char* corner : {"a1", "h1", "a8", "h8"}) {
                // White rooks on all four corners make each corner selectable.
                SetPosition("R6R/8/8/3k4/8/3K4/8/R6R w - - 0 1");
                Press(corner);
                EXPECT_THAT(Highlights(), ::testing::Contains(fmt::format("{} selected", corner)));
                Press(corner);
            }
        }
    }
}

TEST_F(PracticeTest, TheResultLeavesThePlayersPanelAndTheWholeBoardInSight) {
    for (const glm::ivec2& size : {glm::ivec2{432, 1008}, {540, 960}, {720, 960}}) {
        for (const bool isTopDown : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, isTopDown ? "top-down" : "3D"));
            host.options.size = size;
            Start();
            StartPractice();
            if (isTopDown) Press("Camera-Button");
            Mate();
            const Ref<GenericPopupUI> popup = host.Find<GenericPopupUI>();
            const engine::Rect card = popup->card->ScreenRect();
            // Screen y grows upwards, so the card's lower edge must lie above the top of the
            // player's panel.
            EXPECT_GT(card.min.y, host.Find<GameViewUI>()->playerRect->ScreenRect().max.y);
            const engine::Rect board = host.Find<CameraHandler>()->BoardOnScreen();
            // The card lies wholly above or wholly below the board; a partial overlap fails.
            EXPECT_TRUE(card.min.y > board.max.y || card.max.y < board.min.y)
                << "the card " << card.min.y << ".." << card.max.y << ", the board " << board.min.y << ".."
                << board.max.y;
            EXPECT_FALSE(popup->playerNameText->IsCut() || popup->infoText->IsCut());
            EXPECT_TRUE(host.CanTap("Okay-Button"));
        }
    }
}

TEST_F(PracticeTest, EachViewKeepsItsAngleAndTheWholeBoardClearOfThePanels) {
    struct Case {
        glm::ivec2 size;
        float solidDegrees, flatDegrees;
    };
    // The expected angles depend on width over height: the narrow screens at 0.45 and 0.43 share
    // 75 and 60 degrees, 0.56 gets 70 in both views, and 0.75 gets 58.
    const Case cases[] = {
        {{432, 960}, 75, 60}, {{540, 960}, 70, 70}, {{720, 960}, 58, 58}, {{450, 1050}, 75, 60}};
    for (const Case& c : cases) {
        host.options.size = c.size;
        Start();
        StartPractice();
        const auto cameras = host.Find<CameraHandler>();
        const auto screen = host.Find<GameViewUI>();
        for (const bool isTopDown : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", c.size.x, c.size.y, isTopDown ? "top-down" : "3D"));
            if (isTopDown) Press("Camera-Button");
            host.Step();
            // At distance 1 the half height equals the tangent of half the vertical angle. For 70
            // degrees it is tan 35°, about 0.70, and twice its arctangent gives 70 again.
            const float drawn = glm::degrees(2 * std::atan(cameras->boardCamera->HalfExtent(1).y));
            EXPECT_NEAR(drawn, isTopDown ? c.flatDegrees : c.solidDegrees, 0.01f);

            const engine::Rect board = cameras->BoardOnScreen();
            EXPECT_TRUE(engine::Rect({}, engine::Screen::Size()).Contains(board.min));
            EXPECT_TRUE(engine::Rect({}, engine::Screen::Size()).Contains(board.max));
            for (const engine::Rect& panel :
                 {screen->playerRect->ScreenRect(), screen->opponentRect->ScreenRect()}) {
                // The board has to end before a panel begins, above or below it; touching edges
                // are allowed.
                EXPECT_TRUE(board.min.y >= panel.max.y || board.max.y <= panel.min.y);
            }
            // The board fills the screen's width or the height between the panels.
            const float between =
                screen->opponentRect->ScreenRect().min.y - screen->playerRect->ScreenRect().max.y;
            EXPECT_TRUE(board.Size().x > 0.95f * engine::Screen::Size().x ||
                        board.Size().y > 0.95f * between);
        }
    }
}

}  // namespace

}  // namespace chess_tests
