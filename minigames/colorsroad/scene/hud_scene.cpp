/*
 * Builds what the run shows over the road: words of praise, the points gained and flashes over the
 * whole screen. Each has an animator that rests in Idle, plays one clip when triggered and
 * returns. The clips find their objects by name, so an object's name and the name in its clip must
 * agree. AddHud hands the three parts back, for the scene to join to the game's events.
 */
#include "minigames/colorsroad/scene/hud_scene.h"

#include "framework/look/look.h"
#include "minigames/colorsroad/player/praise.h"
#include "minigames/common/match_scene.h"

namespace ColorsRoad {

namespace {

using engine::Animator;
using engine::Clip;
using engine::Color;
using engine::Ease;
using engine::Object;
using engine::Ref;

// The clip has a key at 1 second before the one that ends it, so this must stay above 1.
constexpr float kPraiseSeconds = 1.2f;

// Idle moves nothing; it is the state to which the other clips return.
Ref<Animator> AddIdleAnimator(Ref<Object> object) {
    const auto animator = object->Add<Animator>();
    animator->AddState("Idle", Clip(1).Looping());
    return animator;
}

/// The word bursts in, and each higher one swings more and has more stars.
Clip PraiseClip(const std::string& word, int rank) {
    // Rank 0 gives 0, so the mildest word does not tilt at all. Rank 3 gives 12: that word starts
    // at -36 degrees, swings to 12, then to -6, and comes to rest level.
    const float swing = 4.0f * static_cast<float>(rank);
    return Clip()
        .Show(word, 0, kPraiseSeconds)
        .ScaleEvenly(word, {{0, 0}, {0.3f, 1, Ease::OutBack}, {1, 1.08f}, {kPraiseSeconds, 0, Ease::InBack}})
        .Turn(word, {{0, {0, 0, -3 * swing}}, {0.3f, {0, 0, swing}}, {0.6f, {0, 0, -swing / 2}}, {0.9f, {}}})
        .AddCue(0, "Cheer");
}

Ref<Animator> AddPraise(Ref<Object> parent) {
    // In the order of kPraises, as are the colours below, because rank is the index into all
    // three.
    const std::array<KUVSDK::Wording, kPraises.size()> wordings{
        {{"Nice", "جميل"}, {"Amazing", "مدهش"}, {"Stunning", "مذهل"}, {"Marvelous", "خارق"}}};
    constexpr std::array kColors{look::kGreen, look::kSky, Color::Hex(0xFF8FC0), look::kGold};

    const Ref<Object> stage = look::Area(parent, "Praise", {1000, 300}).Dock(look::anchor::kTop, {0, 220});
    const auto animator = AddIdleAnimator(stage);
    for (int rank = 0; rank < static_cast<int>(kPraises.size()); ++rank) {
        // Names the layer, the state and the target within the clip, which ties the three
        // together.
        const std::string word(kPraises[rank]);
        const Ref<Object> banner = look::Layer(stage, word).Hidden();
        look::Number(banner, wordings[rank].Chosen(), 150).Sized(1000, 200).Tinted(kColors[rank]).At(0, -40);
        const auto stars = look::Row(banner, {}, 8).At(0, 95);
        // One star for rank 0, up to four for rank 3.
        for (int star = 0; star <= rank; ++star) look::Picture(stars, "look/star", {96, 96});
        animator->AddState(word, PraiseClip(word, rank), "Idle");
    }
    // One listener serves all the words, since every praise clip gives the same cue at its start.
    animator->OnCue("Cheer", *animator, [] { minigames::PlaySound("colorsroad/praise"); });
    return animator;
}

Ref<ScoreText> AddPoints(Ref<Object> parent) {
    const Ref<Object> stage = look::Area(parent, "Points", {300, 120}).At(0, -700);
    // The plus sign and the number share this layer, so that they grow and vanish as one.
    const Ref<Object> gain = look::Layer(stage, "Gain").Hidden();
    look::Number(gain, "+").Sized(80, 124).At(-62, 0);

    const auto points = stage->Add<ScoreText>();
    // Empty until ScoreText is given a score.
    points->label = look::Number(gain, "").Sized(200, 124).Aligned(engine::Align::Left).At(68, 0);
    points->anim = AddIdleAnimator(stage);
    points->anim->AddState(
        "Show",
        Clip()
            .Show("Gain", 0, 0.5f)
            .ScaleEvenly("Gain", {{0, 0.4f}, {0.16f, 1.15f, Ease::OutBack}, {0.38f, 1}, {0.5f, 0}}),
        "Idle");
    return points;
}

Ref<Animator> AddFlashes(Ref<Object> canvas) {
    const Ref<Object> stage = look::Layer(canvas, "Flashes");
    const auto animator = AddIdleAnimator(stage);
    // The name serves as the object's, the clip's target and the state's, and is what the scene
    // triggers.
    for (const auto& [name, color] : {std::pair{"Flash", engine::kWhite}, {"Hurt", look::kAlert}}) {
        constexpr float kSeconds = 0.4f;
        look::Picture(stage, "colorsroad/vignette", {}).Named(name).Fill().Tinted(color).Hidden()->fit =
            engine::Image::Fit::Stretch;
        animator->AddState(name, Clip().Show(name, 0, kSeconds).Fade(name, {{0, 1}, {kSeconds, 0}}), "Idle");
    }
    return animator;
}

}  // namespace

Hud AddHud() {
    // One below the match's own display, which therefore stays on top.
    const Ref<Object> canvas = engine::AddCanvas("RunHud", minigames::kHudSortOrder - 1);
    // Hangs from the canvas itself and not from the safe area, so that a flash reaches the
    // screen's edges.
    const auto flashes = AddFlashes(canvas);
    const Ref<Object> safeArea = look::SafeArea(canvas);
    return {AddPraise(safeArea), AddPoints(safeArea), flashes};
}

}  // namespace ColorsRoad
