// Sources keep the truth about what is playing; the device, if there is one, is brought into line every
// frame.
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr int LOOPBACK_RATE = 44100;
constexpr float LOWEST_PITCH = 0.01f;

struct Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    // The key is a strong reference, so a clip lives at least as long as its buffer;
    // FreeAbandonedBuffers counts on this.
    std::map<AudioClipPtr, ALuint> buffers;
} device;

// Takes over `handle`, which may be null. It is closed here if no context can be made, and
// `device` then stays empty, which the rest of the code reads as having no device.
void Adopt(ALCdevice* handle, const ALCint* attributes) {
    ALCcontext* context = handle ? alcCreateContext(handle, attributes) : nullptr;
    if (!context) {
        if (handle) alcCloseDevice(handle);
        LogWarning("no sound device: playing in silence");
        return;
    }
    alcMakeContextCurrent(context);
    device = {handle, context};
}

// A machine without a sound card would otherwise get a dozen lines from the sound libraries before our one
// warning. OpenAL reads its log level when it is first used; ALSA, which OpenAL loads itself, takes an error
// handler, and is quieted only while the device is opened. A level the user set is kept. ALSA stays loaded to
// the end, as OpenAL would keep it.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

class QuietSoundLibraries {
public:
    QuietSoundLibraries() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (alsa) setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (setHandler) setHandler(&QuietAlsa);
    }
    ~QuietSoundLibraries() {
        // Null gives ALSA its default handler back.
        if (setHandler) setHandler(nullptr);
    }
    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = nullptr;  // never closed
    SetHandler setHandler = nullptr;
};

// A clip seen for the first time gets a map entry of 0, which marks it as not yet uploaded. Later
// voices of the same clip share the one buffer.
ALuint BufferOf(const AudioClipPtr& clip) {
    ALuint& buffer = device.buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    }
    return buffer;
}

void FreeAbandonedBuffers() {
    std::erase_if(device.buffers, [](const auto& entry) {
        // A count of 1 means that only the map still holds the clip. Voices hold their clips too,
        // so a buffer is not deleted while a voice may have it attached.
        const bool isAbandoned = entry.first.use_count() == 1;
        if (isAbandoned) alDeleteBuffers(1, &entry.second);
        return isAbandoned;
    });
}

// Deleting a source also stops it. Setting the channel to 0 makes a second call harmless and tells
// Update to create a new source if the voice goes on.
void Release(unsigned& channel) {
    if (channel != 0) alDeleteSources(1, &channel);
    channel = 0;
}

}  // namespace

// Restarts the main voice and leaves the one-shots running. Only the record is made here; the
// device hears of it in the next AudioMixer::Update.
void AudioSource::Play() {
    EndVoices([](const Voice& voice) { return !voice.isOneShot; });
    paused = false;
    if (clip && IsLive()) voices.push_back({.clip = clip});
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (shot && IsLive()) voices.push_back({.clip = std::move(shot), .gain = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
    EndVoices([](const Voice&) { return true; });
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Join(this);
    if (playOnEnable) Play();
}

// Once off the roster, the source is out of reach of Update and CloseDevice, so its channels have
// to be released here.
void AudioSource::OnDisable() {
    Roster<AudioSource>::Leave(this);
    Stop();
}

// `which` is asked twice about a voice, first to release and then to erase, so it must answer the
// same both times. Erasing alone would leave the device's source behind, as Voice has no
// destructor that frees it.
void AudioSource::EndVoices(FunctionRef<bool(const Voice&)> which) {
    for (Voice& voice : voices) {
        if (which(voice)) Release(voice.channel);
    }
    std::erase_if(voices, which);
}

void AudioMixer::OpenDevice() {
    // Has to outlive the call below: ALSA is quiet until this goes out of scope.
    const QuietSoundLibraries quiet;
    Adopt(alcOpenDevice(nullptr), nullptr);
}

void AudioMixer::OpenLoopbackDevice() {
    // Pairs of name and value, closed by a 0. Mono shorts make one frame exactly one int16_t,
    // which is what RenderLoopback's buffer is sized for.
    constexpr ALCint FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 LOOPBACK_RATE,
                                 0};
    Adopt(alcLoopbackOpenDeviceSOFT(nullptr), FORMAT);
}

// Half a second gives 22050 samples. Without a device they stay zero, which is silence.
std::vector<int16_t> AudioMixer::RenderLoopback(float seconds) {
    std::vector<int16_t> samples(RoundToInt(seconds * LOOPBACK_RATE));
    if (device.handle)
        alcRenderSamplesSOFT(device.handle, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void AudioMixer::CloseDevice() {
    if (!device.handle) return;
    // Sources go before the buffers attached to them, and the context before its device. The
    // voices themselves remain, with channel 0, so they can carry on from `seconds` if a device is
    // opened later.
    for (AudioSource* source : Roster<AudioSource>::Members()) {
        for (AudioSource::Voice& voice : source->voices) Release(voice.channel);
    }
    for (const auto& [clip, buffer] : device.buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device.context);
    alcCloseDevice(device.handle);
    device = {};
}

std::vector<AudioMixer::Heard> AudioMixer::Voices() {
    std::vector<Heard> heard;
    if (paused) return heard;
    for (const AudioSource* source : Roster<AudioSource>::Members()) {
        if (source->paused) continue;
        for (const AudioSource::Voice& voice : source->voices) {
            heard.push_back({.clip = voice.clip->name,
                             .gain = source->mute ? 0 : std::max(0.0f, source->volume * voice.gain),
                             .loops = source->loop && !voice.isOneShot});
        }
    }
    return heard;
}

// Drops the voices that have run out, brings the device in line with the rest, then moves their
// clocks on. `voice.seconds` is the truth: the device is never asked how far it has played.
void AudioMixer::Update(float realSeconds) {
    FreeAbandonedBuffers();
    if (device.handle) alListenerf(AL_GAIN, Clamp01(volume));
    for (AudioSource* source : Roster<AudioSource>::Members()) {
        const bool held = paused || source->paused;
        // The floor keeps the clock moving forward, so that a voice with zero or negative pitch
        // still ends.
        const float pitch = std::max(source->pitch, LOWEST_PITCH);
        const auto loops = [source](const AudioSource::Voice& voice) {
            return source->loop && !voice.isOneShot;
        };

        // This test comes before the clocks move, so a voice that reaches its end in this update
        // is removed in the next one.
        source->EndVoices([&](const AudioSource::Voice& voice) {
            return !loops(voice) && voice.seconds >= voice.clip->Length();
        });
        for (AudioSource::Voice& voice : source->voices) {
            // A held voice gives up its channel but keeps `seconds`. When it is let go it counts
            // as new and starts at that offset.
            if (held) {
                Release(voice.channel);
                continue;
            }
            if (device.handle) {
                const bool isNew = voice.channel == 0;
                if (isNew) {
                    alGenSources(1, &voice.channel);
                    alSourcei(voice.channel, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
                    alSourcef(voice.channel, AL_SEC_OFFSET, voice.seconds);
                }
                // A source may be louder than its clip: only the master volume is capped, by the listener.
                const float gain = source->mute ? 0 : std::max(0.0f, source->volume * voice.gain);
                // With volume 2 and voice gain 0.75 the gain is 1.5, which the default maximum of
                // 1 would cut.
                alSourcef(voice.channel, AL_MAX_GAIN, std::max(1.0f, gain));
                alSourcef(voice.channel, AL_GAIN, gain);
                alSourcef(voice.channel, AL_PITCH, pitch);
                alSourcei(voice.channel, AL_LOOPING, loops(voice));
                if (isNew) alSourcePlay(voice.channel);
                // The frame that just passed, which may have been a whole scene load, came before it began.
                if (isNew) continue;
            }
            voice.seconds += realSeconds * pitch;
            // A looping voice at 2.5 seconds in a clip of 2 seconds wraps to 0.5, so the position
            // stays a valid offset for a new channel.
            if (loops(voice)) voice.seconds = std::fmod(voice.seconds, voice.clip->Length());
        }
    }
}

}  // namespace engine
