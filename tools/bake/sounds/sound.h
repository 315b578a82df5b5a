// A mono sound in the making, with the few operations that every effect is built from.
// They chain: `Noise(0.2).BandPass(900, 2).Decay(0.03)`. Times are in seconds and pitches in hertz.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A value that changes with the time since the sound began.
using Curve = std::function<double(double)>;

struct Sound {
    static constexpr int EFFECT_RATE = 44100;

    std::vector<float> samples;
    int rate = EFFECT_RATE;

    static Sound FromWav(std::string_view wav);
    std::string ToWav() const;

    /// Lays `other` over this sound, which grows to hold it.
    Sound& Add(const Sound& other, double at = 0, double gain = 1);

    Sound& Shape(const Curve& gain);
    /// A quick attack, then the level falls to a third every `seconds`.
    Sound& Decay(double seconds);
    /// Rises for `attack` seconds and dies away over the last `release`.
    Sound& Swell(double attack, double release);

    Sound& LowPass(double hertz);
    Sound& HighPass(double hertz);
    Sound& BandPass(double hertz, double sharpness);
    Sound& SweptBandPass(const Curve& hertz, double sharpness);
    /// Adds the ring of a big space, `tail` seconds long.
    Sound& Reverb(double wet, double tail);

    /// Cuts to `seconds` and lays what ran over onto the start, so that the loop has no seam.
    Sound& Loop(double seconds);
    Sound& TrimSilence();
    /// Rounds off the peaks, which lets the rest be louder. A `drive` of 1 is gentle.
    Sound& Saturate(double drive);
    Sound& Peak(double level);

private:
    size_t SampleAt(double seconds) const { return static_cast<size_t>(seconds * rate); }
};

enum class Wave { Sine, Triangle, Saw };

Sound Tone(Wave wave, double seconds, const Curve& hertz);
Sound Tone(Wave wave, double seconds, double hertz);
Sound Noise(double seconds);

/// Goes from one pitch to another in `seconds` and stays there.
Curve Glide(double from, double to, double seconds);

/// Chance that gives the same sound on every bake.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}
    double Between(double low, double high) { return low + (high - low) * engine() / std::mt19937::max(); }

private:
    std::mt19937 engine;
};

}  // namespace bake
