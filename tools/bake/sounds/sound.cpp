/*
 * Generates, reads, reshapes and writes mono sounds held as floats. `Tone`, `Noise` or `FromWav`
 * starts a sound, and the chained operations then change its one sample vector in place and hand
 * back the same object, so their order matters. Fades, decays and levels go through `Shape`, and
 * the filters through `Filtered`. Samples may pass 1 while sounds are being mixed; `Peak` has to
 * bring them back into range before `ToWav` turns them into 16-bit numbers.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

constexpr double PI = std::numbers::pi;
// About 1 / √2, the sharpness at which a second-order filter has no bump at its cutoff.
constexpr double FLAT_RESPONSE = 0.707;
constexpr float FULL_SCALE = 32767;

/// The plain 44-byte header, which both voices write too.
struct WavHeader {
    // The struct is copied to and from files byte for byte, so the order and sizes of its fields
    // are the format, and the machine must be little-endian.
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t bytesAfter = 0;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t pcm = 1;
    uint16_t channels = 1;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerSample = 2;
    uint16_t bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;
};

/// A state-variable filter: it gives all three responses at once and stays stable while it is swept.
struct Filter {
    double low = 0, band = 0, high = 0;
    double bandState = 0, lowState = 0;

    // Solves the filter's feedback loop for `high` directly, then integrates it into `band` and
    // that into `low`, keeping both states for the next sample. The pitch must stay below half a
    // cycle per sample, where the tangent runs to infinity.
    void Step(double input, double cyclesPerSample, double sharpness) {
        const double g = std::tan(PI * cyclesPerSample);
        const double damping = 1 / sharpness;
        high = (input - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        band = g * high + bandState;
        low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
    }
};

Sound& Filtered(Sound& sound, double Filter::* response, const Curve& hertz, double sharpness) {
    Filter filter;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        filter.Step(sound.samples[i], hertz(double(i) / sound.rate) / sound.rate, sharpness);
        sound.samples[i] = filter.*response;
    }
    return sound;
}

Curve Steady(double value) {
    return [value](double) { return value; };
}

/// A saw whose drop is rounded over two samples, so that high notes do not alias.
double SawAt(double phase, double step) {
    double value = 2 * phase - 1;
    // At the wrap both corrections reach full size: 1 - 1 just before it and -1 + 1 just after, so
    // the drop passes through 0.
    if (phase < step) value += std::pow(1 - phase / step, 2);
    if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
    return value;
}

}  // namespace

// Takes only the rate from the header and reads all that follows as 16-bit mono samples; an odd
// last byte is dropped.
Sound Sound::FromWav(std::string_view wav) {
    WavHeader header;
    if (wav.size() < sizeof header) throw std::runtime_error("not a WAV file");
    std::memcpy(&header, wav.data(), sizeof header);
    wav.remove_prefix(sizeof header);
    std::vector<int16_t> pcm(wav.size() / sizeof(int16_t));
    std::memcpy(pcm.data(), wav.data(), pcm.size() * sizeof(int16_t));

    Sound sound{.samples = {}, .rate = static_cast<int>(header.rate)};
    for (const int16_t sample : pcm) sound.samples.push_back(sample / FULL_SCALE);
    return sound;
}

std::string Sound::ToWav() const {
    std::vector<int16_t> pcm;
    // Nothing is clamped here, so samples must already lie within -1 and 1.
    for (const float sample : samples) pcm.push_back(std::lround(sample * FULL_SCALE));
    WavHeader header;
    header.rate = rate;
    header.bytesPerSecond = rate * header.bytesPerSample;
    header.dataBytes = pcm.size() * header.bytesPerSample;
    header.bytesAfter = sizeof header - offsetof(WavHeader, wave) + header.dataBytes;
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(pcm.data()), header.dataBytes);
}

// Mixes sample by sample without resampling, so both sounds need the same rate. `at` must not be
// negative.
Sound& Sound::Add(const Sound& other, double at, double gain) {
    const size_t start = SampleAt(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::Shape(const Curve& gain) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(double(i) / rate);
    return *this;
}

Sound& Sound::Decay(double seconds) {
    constexpr double ATTACK = 0.001;
    constexpr double RELEASE = 0.01;
    return Shape([=](double time) { return std::exp(-time / seconds); }).Swell(ATTACK, RELEASE);
}

// Both fades are quarter sines and are multiplied, so in a sound shorter than the two together
// they overlap. `attack` must be above zero, as the first sample divides 0 by it.
Sound& Sound::Swell(double attack, double release) {
    const double length = double(samples.size()) / rate;
    const auto eased = [](double progress) { return std::sin(std::min(progress, 1.0) * PI / 2); };
    return Shape([=](double time) { return eased(time / attack) * eased((length - time) / release); });
}

Sound& Sound::LowPass(double hertz) {
    return Filtered(*this, &Filter::low, Steady(hertz), FLAT_RESPONSE);
}

Sound& Sound::HighPass(double hertz) {
    return Filtered(*this, &Filter::high, Steady(hertz), FLAT_RESPONSE);
}

Sound& Sound::BandPass(double hertz, double sharpness) {
    return SweptBandPass(Steady(hertz), sharpness);
}

Sound& Sound::SweptBandPass(const Curve& hertz, double sharpness) {
    // The band output is `sharpness` times too loud at its centre, so this brings the centre back
    // to 1.
    return Filtered(*this, &Filter::band, hertz, sharpness).Shape(Steady(1 / sharpness));
}

Sound& Sound::Reverb(double wet, double tail) {
    // Delays that share no factor, so that the echoes never line up into a note.
    constexpr double WALLS[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0613};
    constexpr double DIFFUSERS[] = {0.0126, 0.0050, 0.0017};
    constexpr double DIFFUSION = 0.6;
    constexpr double INAUDIBLE = 0.001;
    constexpr double AIR_CUTOFF = 4500;

    samples.resize(samples.size() + SampleAt(tail));
    Sound ring{.samples = std::vector<float>(samples.size()), .rate = rate};
    for (const double wall : WALLS) {
        const size_t delay = SampleAt(wall);
        // An echo fades to a thousandth after `tail` seconds whatever its delay: with a tail of
        // 1.3 s, the 0.0297 s wall keeps 0.85 a round and the 0.0613 s wall 0.72.
        const double feedback = std::pow(INAUDIBLE, wall / tail);
        std::vector<float> echo(samples.size());
        for (size_t i = delay; i < echo.size(); ++i) {
            echo[i] = samples[i - delay] + echo[i - delay] * feedback;
            ring.samples[i] += echo[i] / std::size(WALLS);
        }
    }
    for (const double diffuser : DIFFUSERS) {
        const size_t delay = SampleAt(diffuser);
        // An all-pass stage, which smears the echoes without colouring them. It needs the
        // untouched input, hence the copy. Starting at `delay` loses nothing, as the ring is
        // silent until the first wall answers at 0.0297 s.
        const std::vector<float> in = ring.samples;
        for (size_t i = delay; i < in.size(); ++i) {
            ring.samples[i] = in[i - delay] + DIFFUSION * (ring.samples[i - delay] - in[i]);
        }
    }
    return Add(ring.LowPass(AIR_CUTOFF), 0, wet);
}

Sound& Sound::Loop(double seconds) {
    const size_t length = SampleAt(seconds);
    // The remainder lets an overrun longer than the loop wrap repeatedly: with a length of 100,
    // sample 250 lands on 50.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Sound& Sound::TrimSilence() {
    constexpr float SILENCE = 0.002f;
    const auto audible = [](float sample) { return std::abs(sample) > SILENCE; };
    // `base()` points just past the last audible sample. A wholly silent sound ends up empty.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    return *this;
}

// Scaling the peak to `drive` first makes the effect independent of the incoming level. At 1.2 the
// peak becomes 0.83 and a sample half as high 0.54, well over half of it.
Sound& Sound::Saturate(double drive) {
    Peak(drive);
    for (float& sample : samples) sample = std::tanh(sample);
    return *this;
}

Sound& Sound::Peak(double level) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) throw std::runtime_error("a sound came out silent");
    return Shape(Steady(level / loudest));
}

Sound Tone(Wave wave, double seconds, const Curve& hertz) {
    Sound tone{std::vector<float>(seconds * Sound::EFFECT_RATE)};
    double phase = 0;
    for (size_t i = 0; i < tone.samples.size(); ++i) {
        const double step = hertz(double(i) / tone.rate) / tone.rate;
        switch (wave) {
            case Wave::Sine: tone.samples[i] = std::sin(2 * PI * phase); break;
            case Wave::Triangle: tone.samples[i] = 1 - 4 * std::abs(phase - 0.5); break;
            case Wave::Saw: tone.samples[i] = SawAt(phase, step); break;
        }
        // Adding up the phase keeps the wave unbroken while the pitch moves; wrapping it keeps it
        // in the 0 to 1 that the shapes expect.
        phase += step;
        phase -= std::floor(phase);
    }
    return tone;
}

Sound Tone(Wave wave, double seconds, double hertz) {
    return Tone(wave, seconds, Steady(hertz));
}

Sound Noise(double seconds) {
    Sound noise{std::vector<float>(seconds * Sound::EFFECT_RATE)};
    // The length is the seed, so two noises of equal length are identical.
    Dice dice(noise.samples.size());
    for (float& sample : noise.samples) sample = dice.Between(-1, 1);
    return noise;
}

// Moves by equal ratios, not equal steps: halfway from 200 to 800 is 400. Both pitches must be
// above zero.
Curve Glide(double from, double to, double seconds) {
    return [=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); };
}

}  // namespace bake
