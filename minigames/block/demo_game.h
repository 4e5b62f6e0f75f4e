#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "minigames/common/match.h"

namespace BlockBuilder {

class Timer;

/// The puzzle's side of a tournament. It outlasts the play window, so that rebuilding or leaving that
/// gives back no life, and the match still ends with the last total.
class DemoGame : public engine::Component {
public:
    /// Empty outside a tournament.
    static inline engine::Ref<DemoGame> Instance;

    engine::Ref<minigames::Match> match;
    /// The match clock.
    engine::Ref<Timer> timer;
    /// All of the game's own picture, which stays hidden behind the lobby until the match starts.
    engine::Ref<engine::Group> stage;
    /// Left empty, an avatar shows the shared stand-in face.
    engine::Sprite defaultAvatar;
    /// The field of the test controls, and what they last read from it.
    engine::Ref<engine::InputField> ifScore;
    int score = 0;

    bool IsPlaying() const { return match->IsPlaying(); }
    bool IsAsync() const { return match->IsAsync(); }
    int Score() const { return match->Score(); }
    void ReportScore(int total) { match->SetScore(total); }
    void LoseLife() { match->LoseLife(); }
    /// Only the first of a match counts.
    void SubmitResult(int total);
    void ResetGame();

    // Test controls: they report, or submit, the number in `ifScore`.
    void UpdateScore();
    void EndGame();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnGameStart();
    void OnMatchEnded();
    void ReadTestScore();
};

}  // namespace BlockBuilder
