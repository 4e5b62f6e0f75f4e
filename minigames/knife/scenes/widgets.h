#pragma once

#include "framework/look/look.h"
#include "minigames/knife/audio/music.h"
#include "sdk/scene/game_presentation.h"

namespace KunaiThrow {

/// The sort orders of the game's canvases. The players' strip lies between the first two.
enum CanvasOrder { kSceneOrder = 10, kPanelOrder = 60, kAppleOrder, kDialogOrder, kToastOrder, kFaderOrder };

/// The five pages of the lobby's tutorial, of which a tournament shows the first four.
std::vector<KUVSDK::TutorialPage> TutorialPages();
KUVSDK::Wording GameTitle();

/// The camera, in front of the forest.
engine::Ref<engine::Object> AddCamera();
/// The GameControl and the SoundManager that every scene has.
void AddControls();
/// The toast, fader, dialogs, apple count and back key of play without a session.
void AddBaseController(Music::Type music);
/// The shop and the settings, both closed.
void AddPanels();

/// Binds a button whose handler makes its own sound.
look::Widget<engine::Button> Bind(look::Widget<engine::Button> button, std::function<void()> handler);

}  // namespace KunaiThrow
