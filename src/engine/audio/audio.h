// Sound clips, the sources that play them, and the one mixer behind all sources.
// Sources ignore the time scale, and keep their state on the real clock whether or not a device is open.
#pragma once

#include <span>

#include "engine/scene/component.h"

namespace engine {

/// 16-bit mono samples from a baked ".wav".
class AudioClip {
public:
    /// A clip that should exist: missing is a fault, and gives null.
    static AudioClipPtr Load(std::string_view path);
    static AudioClipPtr TryLoad(std::string_view path);

    std::string name;
    int sampleRate = 0;
    std::vector<int16_t> samples;

    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : clip(std::move(clip)) {}

    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// Starts `clip` from its beginning. Without a clip, or on an inactive node, nothing plays.
    void Play();
    /// Plays over whatever else is playing. It counts for IsPlaying and ends on Stop.
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
    void Stop();
    void SetPaused(bool pause) { paused = pause; }
    bool IsPlaying() const { return !paused && !voices.empty(); }

private:
    friend class AudioMixer;

    struct Voice {
        AudioClipPtr clip;
        float gain = 1;
        bool isOneShot = false;
        float seconds = 0;
        /// The device's voice; 0 until it has one.
        unsigned channel = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void EndVoices(FunctionRef<bool(const Voice&)> which);

    std::vector<Voice> voices;
    bool paused = false;
};

class AudioMixer {
public:
    /// 0..1, over everything. A source's own volume may go above 1.
    static inline float volume = 1;
    /// Silences and holds every source, as while the window is minimised.
    static inline bool paused = false;

    /// With no sound device this logs a line, and the game plays on in silence.
    static void OpenDevice();
    /// A device that is heard only through RenderLoopback, so that a test can measure the mix.
    static void OpenLoopbackDevice();
    static std::vector<int16_t> RenderLoopback(float seconds);
    static void CloseDevice();

    static void Update(float realSeconds);

    /// A voice as it is heard: its clip, and its gain before the master volume.
    struct Heard {
        std::string clip;
        float gain = 0;
        bool loops = false;
    };
    /// Every voice that sounds now, device or not.
    static std::vector<Heard> Voices();
};

}  // namespace engine
