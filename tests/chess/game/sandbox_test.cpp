/*
 * Drives the chess game by pressing named buttons and squares and checks the board it ends with,
 * then tests the camera setup and the clickers in small scenes. SandboxTest cases open a mode from
 * the rules menu, act as a player would, and read back the placement or the marked squares.
 * ClickerTest builds one scene around whichever component a case needs, and listeners append to a
 * shared list that the case compares. CameraConfigTest changes the real window, so it has to put
 * the size back.
 */
#include "chess/game/board/camera_config.h"
#include "chess/game/input/invoke_event_after_delay.h"
#include "chess/game/input/mouse_clicker.h"
#include "chess/game/input/touch_clicker.h"
#include "chess/game/managers/chess_ai_game_manager.h"
#include "chess/game/sandbox/fen_start_game_controller.h"
#include "engine/device/screen.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders_3d.h"
#include "tests/chess/game/chess_test.h"
#include "tests/support/engine_test.h"

namespace chess_tests {
namespace {

class SandboxTest : public ChessTest {
protected:
    // Waits for the turn text before returning, so the presses that follow reach a game that has
    // begun.
    void Open(std::string_view button) {
        Start({"SceneName=RulesMenu"});
        Press(button);
        host.Until("White's Turn", 2);
    }

    // The step after the press matters: a destroyed object lives on until its frame ends, and
    // cases count objects right after loading.
    void Load(std::string fen) {
        host.Find<FENStartGameController>()->fenInputField->SetText(std::move(fen));
        Press("Load-Button");
        host.Step();
    }
};

TEST_F(SandboxTest, AFenReplacesTheGameAndItsSquaresAndABadOneLeavesItPlayable) {
    Open("LocalPlay-Button");
    Load("  k7/p7/8/8/8/8/P7/K7 b - - 0 1 ");
    // A total of 64 shows that the old board is gone; leftover squares would make it 128.
    EXPECT_EQ(engine::Scene::FindAll<VisualChessTableTile>(engine::Among::All).size(), 64u);
    EXPECT_EQ(engine::Scene::FindAll<VisualChessPiece>().size(), 4u);
    Load("nonsense");
    // The same bad text goes straight to the manager, past the input field, and Black must still
    // be able to move afterwards.
    Manager()->LoadGameFromFEN("nonsense");
    Press("a7 a5");
    EXPECT_EQ(Placement(), "k7/8/8/p7/8/8/P7/K7");
    EXPECT_EQ(Manager()->TurnCount, 1);
}

TEST_F(SandboxTest, AMateCanBeTakenBackAndMovesPlayedAgain) {
    Open("LocalPlay-Button");
    // The first undo comes before any move and must do nothing. The rest is the shortest possible
    // mate.
    Press("Undo-Button f2 f3 e7 e5 g2 g4 d8 h4");
    EXPECT_TRUE(host.Shows("Black wins"));
    EXPECT_THAT(Marks(), ElementsAre("d8 last_move", "e1 check", "h4 last_move"));
    Press("Undo-Button");
    EXPECT_THAT(Marks(), IsEmpty());
    // With the queen's move already taken back, this undoes g2g4, replays it, and lets Black
    // choose d7d6 instead of the mate.
    Press("Undo-Button Redo-Button d7 d6");
    EXPECT_EQ(Placement(), "rnbqkbnr/ppp2ppp/3p4/4p3/6P1/5P2/PPPPP2P/RNBQKBNR");
}

TEST_F(SandboxTest, InTheVariantAPieceBecomesWhatItTakesUnlessItIsAKingOrPromotes) {
    Open("LocalPlay-Button");
    Press("Steal-Toggle");
    Load("7k/8/8/3b4/8/2N5/1p4r1/R6K w - - 0 1");
    // The knight takes a bishop on d5 and turns into one. The pawn takes a rook on a1 but
    // promotes, so it ends as a queen and not as a rook.
    Press("c3 d5 b2 a1");
    EXPECT_EQ(Placement(), "7k/8/8/3B4/8/8/6r1/q6K");
    Press("h1 g2");
    EXPECT_EQ(Placement(), "7k/8/8/3B4/8/8/6K1/q7");
}

TEST_F(SandboxTest, TheSettingsPanelHasTwoComputersPlayEachOther) {
    Open("VersusAI-Button");
    Press("White-Toggle White-Class MiniMaxAI White-Depth");
    host.Run("key Backspace\ntype \"1\"\nkey Return");
    Press("NewGame-Button");
    const auto manager = host.Find<ChessAIGameManager>();
    EXPECT_EQ(manager->whiteChessAI, "MiniMaxAI");
    EXPECT_EQ(manager->whiteAIThinkDepth, 1);
    // Four turns without a press mean that each side has moved twice by itself.
    host.Until([&] { return manager->TurnCount >= 4; }, 10);
}

class CameraConfigTest : public support::EngineTest {};

TEST_F(CameraConfigTest, TheFieldOfViewFollowsTheScreensShape) {
    struct Case {
        glm::ivec2 window;
        bool isTwoD, isThree3DMode;
        float fieldOfView;
    };
    // No row expects 33 as a computed angle, so the last row can tell that the camera was left
    // alone.
    constexpr float kUnchanged = 33;
    // Width over height decides the result together with the two flags: 450 by 1000 is 0.45 and
    // gives 75 in the 3D mode, while 0.47 gives 70.
    const Case cases[] = {
        {{450, 1000}, false, true, 75},         {{450, 1000}, true, false, 60},
        {{450, 1000}, false, false, 70},        {{470, 1000}, false, true, 70},
        {{750, 1000}, true, false, 58},         {{750, 1000}, false, true, 58},
        {{650, 1000}, true, false, kUnchanged},
    };
    Ref<engine::Camera> camera;
    LoadScene([&camera] { camera = Object::Create("Camera")->Add<engine::Camera>(); });
    const glm::ivec2 window = engine::Screen::PixelSize();
    for (const Case& c : cases) {
        engine::Screen::SetWindow(c.window);
        // Set again for each row, so that no row can pass on the angle left by the one before.
        camera->fieldOfView = kUnchanged;
        CameraConfig::UpdateCameraAspect(*camera, c.isTwoD, c.isThree3DMode);
        EXPECT_EQ(camera->fieldOfView, c.fieldOfView) << c.window.x << " x " << c.window.y;
    }
    engine::Screen::SetWindow(window);
}

class ClickerTest : public support::EngineTest {
protected:
    /// The middle of the screen shows a collider whose body, one level up, is the clickable.
    template <class Kind>
    Ref<Kind> Build() {
        Ref<Kind> clicker;
        LoadScene([&] {
            const Ref<Object> camera = Object::Create("Camera");
            camera->Add<engine::Camera>();
            clicker = camera->Add<Kind>();
            const Ref<Object> body = Object::Create("Target");
            // A kinematic body ignores gravity, so the target stays in the middle during cases
            // that last for seconds.
            body->Add<engine::Body>()->isKinematic = true;
            body->AddChild("Shape", {0, 0, 5})->Add<engine::BoxCollider>();
            target = body->Add<Clickable>();
            target->PrimaryClicked.Listen([this](Ref<Clicker>, Vec2) { heard.push_back("primary"); });
            target->SecondaryClicked.Listen([this](Ref<Clicker>, Vec2) { heard.push_back("secondary"); });
        });
        return clicker;
    }

    const Vec2 kMiddle{540, 960};
    Ref<Clickable> target;
    Names heard;
};

TEST_F(ClickerTest, AMouseClicksOncePerPressAndPassesOverWhatIsDisabled) {
    const auto clicker = Build<MouseClicker>();
    Drag(kMiddle, kMiddle, 0.5);
    EXPECT_THAT(heard, ElementsAre("primary"));
    EXPECT_TRUE(target->IsHovered());
    // Switching the clicker off must also end the hover it caused.
    clicker->SetEnabled(false);
    EXPECT_FALSE(target->IsHovered());

    clicker->SetEnabled(true);
    target->SetEnabled(false);
    Tap(kMiddle);
    EXPECT_EQ(heard.size(), 1u);
    clicker->clickDisabledClickables = true;
    Tap(kMiddle);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ClickerTest, OnlyATouchThatIsHeldIsASecondaryClick) {
    Build<TouchClicker>();
    Tap(kMiddle);
    // Time that passes with no finger down must not count as holding.
    StepSeconds(2);
    Drag(kMiddle, kMiddle, 3);
    EXPECT_THAT(heard, ElementsAre("primary", "primary", "secondary"));
}

TEST_F(ClickerTest, ALaterDelayReplacesTheOneBefore) {
    const auto timer = Build<InvokeEventAfterDelay>();
    timer->Triggered.Listen([this] { heard.push_back("due"); });
    timer->DelayedInvoke(2);
    timer->DelayedInvoke(5);
    // At 4.9 the first delay of 2 is long past, so silence proves that it was dropped. One entry
    // at 7.9 shows that only the second fired.
    StepSeconds(4.9);
    EXPECT_THAT(heard, IsEmpty());
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("due"));
}

}  // namespace

}  // namespace chess_tests
