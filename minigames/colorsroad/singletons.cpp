/*
 * Keeps one shared run state, and sets its fields before raising each event, so that listeners
 * read the new values.
 */
#include "minigames/colorsroad/singletons.h"

#include "engine/core/object.h"
#include "minigames/colorsroad/player/player_score.h"

namespace ColorsRoad {

void Singletons::OnCreate() {
    // The first instance stays; a later one destroys its own object.
    if (instance) {
        GetObject().Destroy();
    } else {
        instance = this;
    }
}

void Singletons::StartGame() {
    isPlay = true;
    distanceTravelled = kStartDistance;
    playerSpeed = kStartSpeed;
    playerScore->SetEnabled(true);
    gameManagementEvents.onStartGame.Raise();
}

void Singletons::EndGame() {
    isPlay = false;
    gameManagementEvents.onEndGame.Raise();
}

void Singletons::PauseGame() {
    isPlay = false;
    gameManagementEvents.onPauseGame.Raise();
}

void Singletons::ResumeGame() {
    isPlay = true;
    gameManagementEvents.onResumeGame.Raise();
}

// Puts back only the distance; isPlay and playerSpeed keep their values here.
void Singletons::ResetGame() {
    distanceTravelled = kStartDistance;
    gameManagementEvents.onResetGame.Raise();
}

}  // namespace ColorsRoad
