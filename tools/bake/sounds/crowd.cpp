// The crowd: its endless murmur, and how it takes a run, a six and a miss.
#include <cmath>

#include "instruments.h"
#include "recipes.h"

namespace bake {
namespace {

// Works on the caller's sound and returns that same object. The callers return it by value, so a
// copy is made before their local sound goes away.
Sound& InStadium(Sound& sound) {
    return sound.Reverb(0.7, 1.4);
}

Sound Murmur() {
    constexpr double LOOP = 14;
    constexpr double OVERLAP = 2;
    // The extra two seconds hold the whole fade-out, which is as long as the fade-in, so that the
    // end can run into the start.
    constexpr double LENGTH = LOOP + OVERLAP;
    const auto level = [](double) { return 1.0; };
    // The level moves between 0.5 and 1. The paces 0.9, 1.35 and 0.45 make very nearly 2, 3 and 1
    // full waves in 14 seconds, so each layer is back at its first level when the loop restarts. A
    // new LOOP needs new paces.
    const auto ebb = [](double pace) {
        return [=](double time) { return 0.75 + 0.25 * std::sin(time * pace); };
    };
    Sound crowd = Voices(LENGTH, OH, level).Shape(ebb(0.9));
    crowd.Add(Voices(LENGTH, AH, level).Shape(ebb(1.35)), 0, 0.7);
    crowd.Add(Voices(LENGTH, EH, level).Shape(ebb(0.45)), 0, 0.4);
    crowd.Add(Applause(3).Swell(1, 1.5), 5, 0.25)
        .Add(Whistle(2300), 3.1, 0.03)
        .Add(Whistle(2700), 10.4, 0.025);
    return InStadium(crowd.Swell(OVERLAP, OVERLAP)).Loop(LOOP);
}

Sound Cheer(double seconds, double clapping) {
    Sound crowd = Voices(seconds, AH, Glide(1, 1.35, 0.5));
    crowd.Add(Voices(seconds, EH, Glide(1.2, 1.6, 0.4)), 0, 0.6).Swell(0.3, seconds * 0.7);
    return InStadium(crowd.Add(Applause(seconds).Swell(0.6, seconds * 0.6), 0.2, clapping));
}

Sound Roar() {
    Sound crowd = Cheer(3.6, 0.7).Add(Whistle(2600), 0.5, 0.12).Add(Whistle(3100), 1.1, 0.08);
    // The three notes form a B flat major chord.
    for (const int note : {58, 62, 65}) crowd.Add(Brass(note, 0.9), 0.7, 0.14);
    return crowd.Saturate(1.3);
}

Sound Groan() {
    const auto hopeThenLoss = [](double time) {
        // Both halves give 1.3 at 0.3 seconds, so the pitch does not jump there. It then sinks to
        // about 0.77 at the end.
        return time < 0.3 ? 1 + time : 1.3 * std::exp(0.12 - time * 0.4);
    };
    return InStadium(Voices(1.6, OH, hopeThenLoss).Swell(0.22, 1.1));
}

Sound Ovation() {
    return InStadium(Applause(4).Swell(0.6, 2));
}

}  // namespace

std::vector<Recipe> CrowdRecipes() {
    return {
        {"sounds/match/crowd", 0.7, Murmur},
        {"sounds/match/cheer", 0.85, [] { return Cheer(3.2, 1.0); }},
        {"sounds/match/four", 0.65, [] { return Cheer(2.0, 0.5); }},
        {"sounds/match/six", 0.85, Roar},
        {"sounds/match/wicket", 0.65, Groan},
        {"sounds/match/retired", 0.8, Ovation},
    };
}

}  // namespace bake
