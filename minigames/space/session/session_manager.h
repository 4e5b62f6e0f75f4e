#pragma once

#include <string>

#include "minigames/common/match.h"

namespace SpaceShooter {

/// Passes the start of the match on to whatever the scene has wired to it.
class SessionManager : public engine::Component {
public:
    static inline engine::Ref<SessionManager> instance;

    engine::Ref<minigames::Match> match;
    /// Carries "difficulty,bot level".
    engine::Event<const std::string&> startGameEvents;

    void StartSession(const std::string& message) { startGameEvents.Raise(message); }
    void EndSession(const std::string& message);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { match->Started.Listen(*this, &SessionManager::StartGame); }
    void StartGame();
};

}  // namespace SpaceShooter
