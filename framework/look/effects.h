#pragma once

#include <limits>
#include <string>

#include "framework/look/widget.h"

// These appear on a canvas of their own, stop no taps, go on at time scale 0 and remove themselves.
namespace look {

/// Where floating texts are painted: over a game's scene and its score strip, under the pages laid over a
/// game, so that a score still rising as a match ends does not stand on its result page.
inline constexpr int kFloatingTextSortOrder = 90;

/// No limit but the screen's top.
inline constexpr float kNoCeiling = std::numeric_limits<float>::infinity();

/// Pops up at a point of the screen, rises and fades: "+10", "Perfect!". All the way up it keeps within
/// the screen and under `ceiling`, a height in screen pixels (a strip along the top that it must not cover).
Ref<engine::Label> FloatingText(std::string text, Vec2 screenPoint, Color color = kGold, float textSize = 72,
                                float ceiling = kNoCeiling);
/// The same over a point of the world, as the main camera sees it.
Ref<engine::Label> FloatingTextInWorld(std::string text, engine::Vec3 worldPoint, Color color = kGold,
                                       float textSize = 72, float ceiling = kNoCeiling);
/// Showers the whole screen, over everything.
void Confetti();
/// The same, ending at once when `occasion` is switched off or removed: a win announced by a page is
/// celebrated no longer than the page stays up, whatever takes it down.
void ConfettiWhile(Ref<Object> occasion);
/// Showers the whole screen from inside `layer`, which covers it: what is drawn after `layer` stays in front,
/// as a page's boards and buttons do.
void ConfettiBehind(Ref<Object> layer);

}  // namespace look
