/*
 * Turns a speaker's public fields into playings on the sound device, and keeps its own account of
 * how far each has come. Play and PlayOnce create voices; OnLateFrame then counts down delays,
 * passes changed settings on to the device and drops voices whose time is up. That account uses
 * frame time and clip length alone, so the device is never asked whether something has ended.
 */
#include "engine/audio/speaker.h"

#include "engine/audio/audio.h"
#include "engine/audio/internal/output.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// One playing of a clip, timed by the frames.
struct Voice {
    Sound sound;
    std::shared_ptr<const Clip> clip;
    bool isOneShot = false;
    float volumeScale = 1;
    float delaySeconds = 0;
    // Position within the clip in seconds at normal pitch, not the time that has gone by.
    float playedSeconds = 0;
    bool begun = false;
    audio_output::PlaybackId playback = audio_output::PlaybackId::None;
};

// Only the speaker's volume is clamped: a volume of 1.5 with a scale of 2 gives a gain of 2. A
// one-shot never loops, even on a looping speaker.
audio_output::Mix MixOf(const Speaker& speaker, const Voice& voice) {
    const float gain = speaker.mute ? 0 : Clamp01(speaker.volume) * voice.volumeScale;
    return {gain, speaker.pitch, speaker.loop && !voice.isOneShot};
}

/// A listener may use the speaker, so `voice` must not be touched afterwards.
void Begin(const Speaker& speaker, Voice& voice) {
    const audio_output::Mix mix = MixOf(speaker, voice);
    voice.begun = true;
    voice.playback = audio_output::Start(voice.clip, mix);
    // Passes a copy of the sound, because a listener that stops this speaker destroys the voice
    // during the call.
    Audio::Started.Raise(Sound(voice.sound), mix.gain * Audio::MasterVolume());
}

/// False once the voice has ended. The device is left to finish it, so that no tail is cut off.
bool Advance(const Speaker& speaker, Voice& voice) {
    const audio_output::Mix mix = MixOf(speaker, voice);
    audio_output::Adjust(voice.playback, mix);
    // At pitch 2 a clip of 3 seconds is over after 1.5 seconds. A negative pitch counts as 0, so
    // the position never runs backwards.
    voice.playedSeconds += Time::UnscaledDelta() * std::max(mix.pitch, 0.0f);
    if (mix.loop) voice.playedSeconds = Repeat(voice.playedSeconds, voice.clip->Seconds());
    return voice.playedSeconds < voice.clip->Seconds();
}

}  // namespace

struct Speaker::Voices {
    std::optional<Voice> main;
    std::vector<Voice> oneShots;
    bool paused = false;

    void SetPaused(bool nowPaused) {
        if (std::exchange(paused, nowPaused) == nowPaused) return;
        if (main) audio_output::SetPaused(main->playback, paused);
        for (const Voice& voice : oneShots) audio_output::SetPaused(voice.playback, paused);
    }

    void StopMain() {
        if (main) audio_output::Stop(main->playback);
        main.reset();
    }
};

Speaker::Speaker() : voices_(std::make_unique<Voices>()) {}

Speaker::~Speaker() {
    // A playback on the device does not end with its speaker; a loop would sound on without this.
    Stop();
}

void Speaker::Play(float delaySeconds) {
    // The old clip stops even if the new one is missing or the speaker cannot play. Lifting the
    // pause also lets paused one-shots go on.
    voices_->StopMain();
    voices_->SetPaused(false);
    std::shared_ptr<const Clip> samples = FindClip(clip);
    if (!samples || !CanPlay()) return;
    voices_->main = Voice{.sound = clip, .clip = std::move(samples), .delaySeconds = delaySeconds};
    if (delaySeconds <= 0) Begin(*this, *voices_->main);
}

void Speaker::Stop() {
    voices_->StopMain();
    for (const Voice& voice : std::exchange(voices_->oneShots, {})) audio_output::Stop(voice.playback);
    // No voice is left to resume, so clearing the flag is enough.
    voices_->paused = false;
}

void Speaker::Pause() {
    // An idle speaker is not marked as paused, or OnLateFrame would skip the one-shots played on
    // it next.
    if (IsPlaying()) voices_->SetPaused(true);
}

void Speaker::Resume() {
    voices_->SetPaused(false);
}

bool Speaker::IsPlaying() const {
    // A clip that is still waiting out its delay counts as playing.
    return !voices_->paused && (voices_->main || !voices_->oneShots.empty());
}

void Speaker::PlayOnce(const Sound& sound, float volumeScale) {
    std::shared_ptr<const Clip> samples = FindClip(sound);
    if (!samples || !CanPlay()) return;
    voices_->oneShots.push_back(
        {.sound = sound, .clip = std::move(samples), .isOneShot = true, .volumeScale = volumeScale});
    Begin(*this, voices_->oneShots.back());
}

void Speaker::OnEnable() {
    if (playOnEnable) Play();
}

void Speaker::OnDisable() {
    Stop();
}

void Speaker::OnLateFrame() {
    if (voices_->paused) return;
    std::erase_if(voices_->oneShots, [this](Voice& voice) { return !Advance(*this, voice); });

    std::optional<Voice>& main = voices_->main;
    if (!main) return;
    if (!main->begun) {
        main->delaySeconds -= Time::UnscaledDelta();
        // Must stay the last use of the voice here, as a listener may have replaced or removed it.
        if (main->delaySeconds <= 0) Begin(*this, *main);
    } else if (!Advance(*this, *main)) {
        main.reset();
    }
}

bool Speaker::CanPlay() const {
    // Not IsRunning: another component's create step may play this speaker before its own has run.
    return IsEnabled() && GetObject().IsActiveInHierarchy();
}

}  // namespace engine
