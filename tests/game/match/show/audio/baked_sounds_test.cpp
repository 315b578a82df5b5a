// Holds the baked sounds to what the ear and the match's timing need.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/files.h"

namespace {

// A sound file read at fixed offsets: the rate at byte 24 and 16-bit samples from byte 44 to the
// end. This holds only for a plain header with nothing between it and the samples.
struct Wav {
    explicit Wav(const base::Path& file) {
        constexpr size_t RATE_AT = 24, SAMPLES_AT = 44;
        const std::string bytes = base::ReadFile(file).value();
        std::memcpy(&rate, &bytes[RATE_AT], sizeof rate);
        samples.resize((bytes.size() - SAMPLES_AT) / sizeof(int16_t));
        std::memcpy(samples.data(), &bytes[SAMPLES_AT], samples.size() * sizeof(int16_t));
    }

    // The root mean square of a stretch, which must not be empty and must end within the samples.
    double Level(size_t from, size_t count) const {
        double power = 0;
        for (size_t i = from; i < from + count; ++i) power += samples[i] * samples[i];
        return std::sqrt(power / count);
    }

    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

TEST(BakedSounds, NoneClipsAndBallByBallLinesEndInTime) {
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base::AssetsFolder() / "sounds")) {
        if (entry.path().extension() != ".wav") continue;
        ++sounds;
        const Wav wav(entry.path());
        const auto [lowest, highest] = std::ranges::minmax(wav.samples);
        // Negation and the unary plus both widen to int, so -(-32768) does not overflow and
        // std::max gets two values of one type.
        EXPECT_LT(std::max(-lowest, +highest), 32000) << entry.path();
        // Only four-character names count, so "1018" must last under three seconds while "82" may
        // run longer.
        const bool isBallByBall =
            entry.path().parent_path().filename() == "english" && entry.path().stem().string().size() == 4;
        if (isBallByBall) EXPECT_LT(wav.samples.size(), 3 * wav.rate) << entry.path();
    }
    // Without this, an empty folder would pass.
    EXPECT_GT(sounds, 0);
}

TEST(BakedSounds, LoopsHaveNoSeam) {
    for (const char* name : {"bgm/menu", "bgm/gameloop", "sounds/match/crowd", "sounds/match/cup"}) {
        const Wav wav(base::AssetsFolder() / (std::string(name) + ".wav"));
        const double usual = wav.Level(0, wav.samples.size());
        const size_t moment = wav.rate / 4;
        // The step from the last sample back to the first must stay below the loop's usual level.
        EXPECT_LT(std::abs(wav.samples.front() - wav.samples.back()), usual) << name << " clicks";
        EXPECT_GT(wav.Level(0, moment), usual / 3) << name << " fades in";
        EXPECT_GT(wav.Level(wav.samples.size() - moment, moment), usual / 3) << name << " fades out";
    }
}

}  // namespace
