#include "platform/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "platform/audio/SoundScene.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::size_t kChannelCount = 48;
/// The rest are kept for sounds that ring out.
constexpr std::size_t kMostVoices = 40;
/// Every clip is streamed in so many pieces at a time, queued one after the other.
constexpr int kStreamPieces = 4;
constexpr float kPieceSeconds = 0.25f;
/// More than the longest resampler reads on either side of a frame.
constexpr double kResamplerLeadFrames = 32;
/// What a memory device renders at once, so that the streams are topped up in between.
constexpr float kLongestRenderSeconds = 0.1f;

/// The sound drivers each write a page about the devices that they did not find.
class MutedStandardError {
public:
    MutedStandardError() : original(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original;
};

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// The clips are made at a lower rate than the device plays. Drawn out by straight lines, as by
/// default, their top octave comes back mirrored above it as a hiss, only 12 dB down; the longest
/// windowed sinc keeps it 60 dB down.
ALint SmoothResampler() {
    ALint chosen = alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
    for (ALint i = 0; i < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++i) {
        if (std::string_view{alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, i)}.find("Sinc") !=
            std::string_view::npos) {
            chosen = i;
        }
    }
    return chosen;
}

/// Both outputs are limited alike, so that memory holds what the speakers would play.
ALCcontext* CreateContext(ALCdevice* device, SoundDevice::Output output) {
    constexpr std::array<ALCint, 9> kMemoryFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_SHORT_SOFT,           ALC_FREQUENCY,   SoundDevice::kMemorySampleRate,
        ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    constexpr std::array<ALCint, 3> kLimited{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return alcCreateContext(
        device, output == SoundDevice::Output::Memory ? kMemoryFormat.data() : kLimited.data());
}

}  // namespace

/// OpenAL's side: a fixed set of sources, lent to the voices. Every clip is streamed, copied (or
/// unpacked) piece by piece just ahead of what is heard, so that the device holds no clip whole
/// beside the game's own.
class SoundDevice::Channels {
public:
    Channels(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
        const ALint resampler = SmoothResampler();
        for (Channel& channel : channels) {
            alGenSources(1, &channel.source);
            alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, resampler);
            alGenBuffers(kStreamPieces, channel.pieces.data());
        }
    }

    ~Channels() {
        for (Channel& channel : channels) {
            alDeleteSources(1, &channel.source);
            alDeleteBuffers(kStreamPieces, channel.pieces.data());
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Play(const std::vector<HeardVoice>& voices) {
        for (Channel& channel : channels) {
            const bool wanted =
                std::ranges::find(voices, channel.voice, &HeardVoice::id) != voices.end();
            if (channel.clip && !wanted && !(channel.ringsOut && IsSounding(channel.source)))
                Release(channel);
        }
        for (const HeardVoice& voice : voices) Sound(voice);
        TopUpStreams();
    }

    void Render(SoundClip& into) {
        const auto most =
            static_cast<std::size_t>(kLongestRenderSeconds * SoundDevice::kMemorySampleRate);
        for (std::size_t frame = 0; frame < into.samples.size() / 2;) {
            const std::size_t count = std::min(most, into.samples.size() / 2 - frame);
            alcRenderSamplesSOFT(device, into.samples.data() + 2 * frame,
                                 static_cast<ALCsizei>(count));
            frame += count;
            TopUpStreams();
        }
    }

private:
    struct Channel {
        ALuint source = 0;
        std::array<ALuint, kStreamPieces> pieces{};
        std::uint64_t voice = 0;  ///< 0 while it is free.
        SoundClipPtr clip;
        bool ringsOut = false;
        /// The next frame to queue, and whether it starts again at the end.
        std::size_t nextFrame = 0;
        bool loops = false;
    };

    static void Release(Channel& channel) {
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        channel = {channel.source, channel.pieces};
    }

    static void Adjust(Channel& channel, const HeardVoice& voice) {
        alSourcef(channel.source, AL_GAIN, voice.gain);
        alSourcef(channel.source, AL_PITCH, std::max(voice.pitch, 0.01f));
        channel.loops = voice.loops;
        // OpenAL looks down -z.
        alSource3f(channel.source, AL_POSITION, voice.direction.x, voice.direction.y,
                   -voice.direction.z);
        channel.ringsOut = voice.ends;
    }

    void Sound(const HeardVoice& voice) {
        if (const auto own = std::ranges::find(channels, voice.id, &Channel::voice);
            own != channels.end()) {
            Adjust(*own, voice);
            return;
        }
        const auto free = std::ranges::find(channels, 0u, &Channel::voice);
        if (free == channels.end()) return;
        free->voice = voice.id;
        free->clip = voice.clip;
        Adjust(*free, voice);
        // The resampler reads a few frames before and between the frames where a voice starts, as
        // it would in the whole clip, so the stream begins a little earlier and skips to there.
        const double start = std::min(voice.seconds * voice.clip->sampleRate,
                                      static_cast<double>(voice.clip->Frames()));
        free->nextFrame =
            static_cast<std::size_t>(std::max(std::floor(start) - kResamplerLeadFrames, 0.0));
        const double skipped = start - static_cast<double>(free->nextFrame);
        for (const ALuint piece : free->pieces) Queue(*free, piece);
        ALint queued = 0;
        alGetSourcei(free->source, AL_BUFFERS_QUEUED, &queued);
        if (queued > 0 && skipped > 0)
            alSourcef(free->source, AL_SEC_OFFSET,
                      static_cast<float>(skipped / voice.clip->sampleRate));
        alSourcePlay(free->source);
    }

    /// Puts the next piece of the channel's clip into `piece` and queues it, unless the clip has
    /// ended. A looped clip starts again here, since a looping queue would repeat only its last
    /// pieces.
    static void Queue(Channel& channel, ALuint piece) {
        const SoundClip& clip = *channel.clip;
        if (channel.loops && channel.nextFrame >= clip.Frames()) channel.nextFrame = 0;
        if (channel.nextFrame >= clip.Frames()) return;
        const std::size_t count =
            std::min(static_cast<std::size_t>(kPieceSeconds * static_cast<float>(clip.sampleRate)),
                     clip.Frames() - channel.nextFrame);
        std::vector<std::int16_t> samples(count * static_cast<std::size_t>(clip.channels));
        clip.Read(channel.nextFrame, samples);
        channel.nextFrame += count;
        alBufferData(piece, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), static_cast<ALsizei>(std::span{samples}.size_bytes()),
                     clip.sampleRate);
        alSourceQueueBuffers(channel.source, 1, &piece);
    }

    /// Refills the pieces that have been heard, and starts again a stream that ran dry.
    void TopUpStreams() {
        for (Channel& channel : channels) {
            if (!channel.clip) continue;
            ALint heard = 0;
            alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &heard);
            for (; heard > 0; --heard) {
                ALuint piece = 0;
                alSourceUnqueueBuffers(channel.source, 1, &piece);
                Queue(channel, piece);
            }
            ALint queued = 0;
            alGetSourcei(channel.source, AL_BUFFERS_QUEUED, &queued);
            if (queued > 0 && !IsSounding(channel.source)) alSourcePlay(channel.source);
        }
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Channel, kChannelCount> channels;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(Output output) {
    ALCdevice* device = nullptr;
    {
        const MutedStandardError muted;
        device =
            output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    }
    if (ALCcontext* context = device ? CreateContext(device, output) : nullptr) {
        return std::unique_ptr<SoundDevice>{
            new SoundDevice{std::make_unique<Channels>(device, context)}};
    }
    if (device) alcCloseDevice(device);
    Log::Warning("No sound device was found; the game will be silent.");
    return nullptr;
}

SoundDevice::SoundDevice(std::unique_ptr<Channels> channels) : channels(std::move(channels)) {
    World::Use<SoundScene>().device = this;
}

SoundDevice::~SoundDevice() {
    World::Use<SoundScene>().device = nullptr;
}

void SoundDevice::Play(std::vector<HeardVoice>& voices) {
    if (voices.size() > kMostVoices) {
        std::ranges::stable_sort(voices, std::greater{}, &HeardVoice::gain);
        voices.resize(kMostVoices);
    }
    channels->Play(voices);
}

void SoundDevice::Hush() {
    channels->Play({});
}

SoundClip SoundDevice::Mix(float seconds) {
    SoundClip mixed{.sampleRate = kMemorySampleRate, .channels = 2};
    mixed.samples.resize(2 * static_cast<std::size_t>(RoundToInt(seconds * kMemorySampleRate)));
    channels->Render(mixed);
    return mixed;
}

}  // namespace platform
