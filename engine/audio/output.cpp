/*
 * Plays clips through OpenAL on a fixed pool of sources. Start picks a channel, attaches the
 * device's copy of the clip's samples and hands out a fresh id, and the later calls find the
 * channel again by that id, or do nothing once it has been reused. Without an open device the pool
 * is empty, so no channel is ever found. Device buffers are shared between playings of the same
 * clip and are deleted lazily, after the last owner of the clip has let go.
 */
#include "engine/audio/internal/output.h"

#include <cstdlib>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine::audio_output {
namespace {

constexpr size_t kChannelCount = 48;
/// OpenAL refuses a pitch of zero or less.
constexpr float kLowestPitch = 0.01f;

struct Channel {
    ALuint source = 0;
    PlaybackId playback = PlaybackId::None;
    /// Keeps the buffer that is attached to `source` from being deleted.
    std::shared_ptr<const Clip> clip;
    Mix mix;
};

/// A clip's samples as the device holds them.
struct Buffer {
    // Weak, so that the device's copy does not keep the decoded samples in memory.
    std::weak_ptr<const Clip> clip;
    ALuint name = 0;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<Channel> channels;
std::vector<Buffer> buffers;
// Counted up before use, so the first id is 1 and None (0) is never given out. Close does not
// reset it, so an id from before a reopening matches nothing.
std::uint64_t playbackCount = 0;

ALint StateOf(const Channel& channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    return state;
}

// Idle channels carry None too, so without the check for it a search for None would return one of
// them.
Channel* Find(PlaybackId playback) {
    const auto found = std::ranges::find(channels, playback, &Channel::playback);
    return playback == PlaybackId::None || found == channels.end() ? nullptr : &*found;
}

// The buffer is detached before the clip is dropped: OpenAL refuses to delete a buffer that a
// source still holds. The assignment keeps the source and resets everything else.
void Release(Channel& channel) {
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, AL_NONE);
    channel = {channel.source};
}

// Prefers a channel that is idle or has played to its end. Otherwise it takes the lowest id among
// those that do not loop, paused ones included. Null when every channel loops, or when there are
// none.
Channel* TakeChannel() {
    Channel* oldest = nullptr;
    for (Channel& channel : channels) {
        if (!channel.clip || StateOf(channel) == AL_STOPPED) return &channel;
        if (!channel.mix.loop && (!oldest || channel.playback < oldest->playback)) oldest = &channel;
    }
    return oldest;
}

void DeleteUnusedBuffers() {
    std::erase_if(buffers, [](const Buffer& buffer) {
        if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
        return buffer.clip.expired();
    });
}

ALuint BufferFor(const std::shared_ptr<const Clip>& clip) {
    for (const Buffer& buffer : buffers) {
        // Compares the clip object, not its name, so a clip that was decoded anew gets a new
        // buffer. An expired entry locks to null and matches no real clip.
        if (buffer.clip.lock() == clip) return buffer.name;
    }
    // A new upload is the moment to clear out old buffers, so they cannot pile up as clips come
    // and go.
    DeleteUnusedBuffers();
    Buffer& buffer = buffers.emplace_back(Buffer{clip});
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 clip->samples.data(), static_cast<ALsizei>(std::span(clip->samples).size_bytes()),
                 clip->framesPerSecond);
    return buffer.name;
}

void Apply(Channel& channel, const Mix& mix) {
    channel.mix = mix;
    alSourcef(channel.source, AL_GAIN, std::max(mix.gain, 0.0f));
    alSourcef(channel.source, AL_PITCH, std::max(mix.pitch, kLowestPitch));
    alSourcei(channel.source, AL_LOOPING, mix.loop);
}

/// Takes the system sound layer's complaints, and drops them.
void IgnoreSoundLayerError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library and the system's sound layer each print their own lines on the error stream
/// when they find no device. The caller reports that once, in its own words.
void QuietenSoundLibraries() {
    // A level that someone has set on purpose is left as it is.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Opened at run time, so a system without this library just skips the step. Static, so it is
    // opened once however often Open is called.
    static void* const soundLayer = dlopen("libasound.so.2", RTLD_LAZY);
    if (!soundLayer) return;
    if (auto* setHandler =
            reinterpret_cast<int (*)(ErrorHandler)>(dlsym(soundLayer, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreSoundLayerError);
    }
}

}  // namespace

bool Open() {
    QuietenSoundLibraries();
    device = alcOpenDevice(nullptr);
    // Nothing is placed in space, so filtering for headphones would only colour the sound.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        // Also closes a device that did open but got no usable context.
        Close();
        return false;
    }
    channels.resize(kChannelCount);
    for (Channel& channel : channels) alGenSources(1, &channel.source);
    return true;
}

void Close() {
    // The order matters: sources go first because they hold buffers, and the context goes after
    // both because the delete calls need it.
    for (const Channel& channel : std::exchange(channels, {})) alDeleteSources(1, &channel.source);
    for (const Buffer& buffer : std::exchange(buffers, {})) alDeleteBuffers(1, &buffer.name);
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void SetMasterGain(float gain) {
    if (context) alListenerf(AL_GAIN, gain);
}

void SetSuspended(bool suspended) {
    if (device) suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

PlaybackId Start(std::shared_ptr<const Clip> clip, const Mix& mix) {
    Channel* channel = TakeChannel();
    if (!channel) return PlaybackId::None;
    // Needed even for a channel that has finished, since its old buffer stays attached until then.
    Release(*channel);
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    channel->clip = std::move(clip);
    channel->playback = PlaybackId{++playbackCount};
    Apply(*channel, mix);
    alSourcePlay(channel->source);
    return channel->playback;
}

void Adjust(PlaybackId playback, const Mix& mix) {
    Channel* channel = Find(playback);
    // Speakers call this every frame, so an unchanged mix is not sent to the device again.
    if (channel && channel->mix != mix) Apply(*channel, mix);
}

void SetPaused(PlaybackId playback, bool paused) {
    const Channel* channel = Find(playback);
    if (!channel) return;
    if (paused) {
        alSourcePause(channel->source);
    } else if (StateOf(*channel) == AL_PAUSED) {
        alSourcePlay(channel->source);
    }
}

void Stop(PlaybackId playback) {
    if (Channel* channel = Find(playback)) Release(*channel);
}

}  // namespace engine::audio_output
