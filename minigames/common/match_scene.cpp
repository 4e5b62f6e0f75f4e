/*
 * Builds the objects that a match needs and wires them together: a canvas with the players' strip
 * and the waiting notice, and a Match object that holds the HUD and the music. Nothing is on show
 * or playing at first; Match reveals the parts and starts the music as play proceeds.
 */
#include "minigames/common/match_scene.h"

#include "engine/audio/speaker.h"
#include "framework/look/look.h"
#include "minigames/common/match_hud.h"
#include "sdk/scene/sdk_scene.h"
#include "sdk/ui/localize_text.h"

namespace minigames {
namespace {

using engine::Align;
using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace anchor = look::anchor;

constexpr float kMusicVolume = 0.6f;
/// From the panel's outer end to its texts: clear of the avatar even while a new score swells.
constexpr float kTextInset = 172;

/// The avatar sits at the panel's outer end: the left for the player, the right for the opponent.
MatchHud::PlayerPanel AddPlayerPanel(Ref<Object> strip, const std::string& name, Align side,
                                     engine::Color ring) {
    const bool isLeft = side == Align::Left;
    // Everything in the panel docks to this end, so one layout serves both sides as mirror images.
    const Vec2 outerEnd = isLeft ? anchor::kLeft : anchor::kRight;
    const auto plate = look::Plate(strip, name + "Panel", {400, 140}, look::kWell, 70)
                           .Dock(isLeft ? anchor::kTopLeft : anchor::kTopRight, {20, 26});
    // Measured from the outer end, the avatar takes 140 units and the texts run from 172 to 382,
    // within the plate's 400.
    return {plate, KUVSDK::WebAvatar(plate, 140, ring).Dock(outerEnd),
            look::Heading(plate, "", {210, 50})
                .Named(name + "Name")
                .TextSize(34)
                .Aligned(side)
                .Dock(outerEnd, {kTextInset, 38}),
            look::Number(plate, "0", 68)
                .Named(name + "Score")
                .Sized(210, 88)
                .Aligned(side)
                .Dock(outerEnd, {kTextInset, -22})};
}

Ref<MatchHud> AddHud() {
    const Ref<Object> canvas = engine::AddCanvas("MatchHud", kHudSortOrder);
    const Ref<MatchHud> hud = canvas->Add<MatchHud>();
    hud->strip = look::SafeArea(canvas).Named("Players").Hidden();
    hud->local = AddPlayerPanel(hud->strip, "Player", Align::Left, look::kSky);
    hud->opponent = AddPlayerPanel(hud->strip, "Opponent", Align::Right, look::kAlert);
    hud->timer = look::Pill(hud->strip, "", {204, 100})
                     .Named("MatchClock")
                     .TextSize(60)
                     .Dock(anchor::kTop, {0, 46})
                     .Hidden();

    // A child of the canvas and not of the strip, so it can show in an asynchronous battle, where
    // Match leaves the strip hidden.
    const auto notice = look::Card(canvas, "WaitingForOthers", {860, 380}).Hidden();
    hud->waitingNotice = notice;
    look::PopInWhenShown(notice, 0.4f);
    look::Spinner(notice).At(0, 70);
    KUVSDK::Localize(look::Heading(notice, "", {780, 90}).At(0, -80),
                     {"Waiting for your opponent", "في انتظار منافسك"});
    return hud;
}

}  // namespace

Ref<Match> AddMatch(const std::string& music) {
    const Ref<Object> object = Object::Create("Match");
    const Ref<Match> match = object->Add<Match>();
    // Match uses the HUD without a null check, so it has to be set before the match starts; the
    // music may be missing.
    match->hud = AddHud();
    match->music = object->Add<engine::Speaker>();
    match->music->clip = engine::Sound(music);
    // Match stops the music at the end, so the clip may be shorter than the match.
    match->music->loop = true;
    match->music->volume = kMusicVolume;
    return match;
}

Ref<Match> AddTournament(const KUVSDK::GamePresentation& game, const std::string& music) {
    KUVSDK::AddSdk(game);
    return AddMatch(music);
}

}  // namespace minigames
