/*
 * Finds clips by name and keeps their decoded samples in a map that all sounds share. FindClip
 * reads and decodes on the first request and answers from the map afterwards, until the clip is
 * unloaded or the resources change.
 */
#include "engine/audio/sound.h"

#include <cstring>

#include <SDL_audio.h>

#include "engine/audio/internal/clip.h"
#include "engine/core/log.h"
#include "engine/device/resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const Clip>> clips;
int clipsRevision = 0;

std::string PathOf(const Sound& sound) {
    return "sounds/" + sound.Name() + ".wav";
}

std::shared_ptr<const Clip> Decode(const std::string& wav) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!SDL_LoadWAV_RW(stream, /*freesrc=*/1, &format, &bytes, &byteCount)) return nullptr;
    // Frees SDL's copy of the samples on every way out below.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || byteCount == 0) return nullptr;

    auto clip = std::make_shared<Clip>();
    // Counts single samples, not frames: 400 bytes of stereo give 200 samples, which are 100
    // frames.
    clip->samples.resize(byteCount / sizeof(std::int16_t));
    std::memcpy(clip->samples.data(), bytes, clip->samples.size() * sizeof(std::int16_t));
    clip->channels = format.channels;
    clip->framesPerSecond = format.freq;
    return clip;
}

}  // namespace

std::shared_ptr<const Clip> FindClip(const Sound& sound) {
    if (!sound) return nullptr;
    // A new resource revision empties the whole map, since any file may have changed.
    if (std::exchange(clipsRevision, Resources::Revision()) != Resources::Revision()) clips.clear();
    if (const auto known = clips.find(sound.Name()); known != clips.end()) return known->second;

    const std::optional<std::string> wav = Resources::Read(PathOf(sound));
    const std::shared_ptr<const Clip> clip = wav ? Decode(*wav) : nullptr;
    if (wav && !clip) Log::Error("'{}' is not a 16-bit mono or stereo WAV file", PathOf(sound));
    // A null result is stored as well, so a bad clip is neither read nor logged again on each
    // request.
    return clips[sound.Name()] = clip;
}

bool Sound::IsAvailable() const {
    return Resources::Exists(PathOf(*this));
}

float Sound::Seconds() const {
    const std::shared_ptr<const Clip> clip = FindClip(*this);
    return clip ? clip->Seconds() : 0;
}

void Sound::Unload() const {
    // A playing that still holds the clip keeps its samples alive.
    clips.erase(name_);
}

}  // namespace engine
