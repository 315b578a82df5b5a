// Short effects: bat, ball and stumps, the menus and the emoji.
#include <cmath>

#include "instruments.h"
#include "recipes.h"

namespace bake {
namespace {

// The thump sets how much of a falling low tone lies under the knock, 0.4 for a stroke and 0.9 for
// a loft. The echo is filtered on a copy, as filtering the crack itself would dull it.
Sound BatOnBall(double hertz, double thump) {
    Sound crack =
        Knock(hertz, 0.013).Add(Tone(Wave::Sine, 0.12, Glide(260, 130, 0.04)).Decay(0.02), 0, thump);
    // The far stand sends the crack back a moment later.
    return crack.Add(Sound(crack).LowPass(1800), 0.19, 0.09).Saturate(2).Reverb(0.16, 0.9);
}

Sound Stumps() {
    struct Clatter {
        double at, hertz, level;
    };
    // Three low knocks come close together, then four higher and softer ones follow as the small
    // pieces land.
    constexpr Clatter PIECES[] = {{0, 620, 1},        {0.035, 810, 0.7},  {0.085, 540, 0.55},
                                  {0.15, 1500, 0.35}, {0.36, 1750, 0.25}, {0.44, 1380, 0.18},
                                  {0.53, 1800, 0.1}};
    Sound rattle;
    // Knock returns a sound with a peak of 1, so the level column alone decides how loud each
    // piece is.
    for (const Clatter& piece : PIECES) rattle.Add(Knock(piece.hertz, 0.024), piece.at, piece.level);
    return rattle.Saturate(1.5).Reverb(0.2, 0.8);
}

Sound Firework() {
    constexpr double BURST = 0.5;
    // The rocket lasts exactly until the burst begins. Its peak of 0.1 leaves the bang ten times
    // as strong.
    Sound rocket = Tone(Wave::Sine, BURST, Glide(900, 2400, BURST)).Swell(0.1, 0.2).Peak(0.1);
    rocket.Add(Noise(0.9).LowPass(700).Decay(0.14).Peak(1), BURST).Add(Kick(), BURST);
    // Applause without its low end passes for the crackle of falling sparks.
    return rocket.Add(Applause(0.9).HighPass(2500).Swell(0.1, 0.7), BURST + 0.15, 0.5).Reverb(0.4, 1.2);
}

Sound Motorbike() {
    // The squared sine opens the throttle about every 1.4 seconds and adds up to 55 hertz. The
    // last term lifts the whole by about 45 hertz over the 3.2 seconds.
    const auto revs = [](double time) { return 42 + 55 * std::pow(std::sin(time * 2.2), 2) + time * 14; };
    // The filter comes after the saturation, so it also tames the overtones that the saturation
    // adds.
    return Tone(Wave::Saw, 3.2, revs).Saturate(4).LowPass(900).Swell(0.2, 1);
}

Sound Click() {
    return Tone(Wave::Sine, 0.07, Glide(950, 560, 0.03)).Decay(0.014).Add(HiHat(), 0, 0.06);
}

Sound Pop() {
    return Tone(Wave::Sine, 0.16, Glide(320, 880, 0.07)).Decay(0.04);
}

Sound Coins() {
    return Run(Bell, {95, 100, 96, 103, 100}, 0.055).Reverb(0.2, 0.4);
}

Sound Sparkle() {
    return Run(Bell, {84, 88, 91, 96, 100, 103}, 0.045).Reverb(0.5, 0.8);
}

Sound Reveal() {
    // The pop and the bells come in at about the time the whoosh is at its fullest.
    return Whoosh(0.16, 600, 3500).Add(Pop(), 0.1).Add(Run(Bell, {79, 84, 91}, 0.05), 0.12, 0.7);
}

Sound PowerUp() {
    Sound charge = Tone(Wave::Saw, 0.45, Glide(160, 900, 0.45)).LowPass(2400).Swell(0.2, 0.08);
    // The bells start at 0.4 seconds, just before the charge ends at 0.45, so no gap is heard
    // between them.
    return charge.Add(Whoosh(0.5, 400, 5000), 0, 0.6)
        .Add(Run(Bell, {84, 91, 96}, 0.04), 0.4)
        .Reverb(0.3, 0.6);
}

Sound CardCounter() {
    constexpr double TICK = 0.06;
    // The loop is four ticks long, one for each note, so the beat stays even over the join.
    // Another number of notes needs another factor here. The notes ring for longer than the loop
    // itself.
    return Run(Marimba, {88, 91, 88, 91}, TICK).Loop(4 * TICK);
}

Sound Puzzled() {
    // The second tone starts as the first one ends and climbs from 300 to 620 hertz, like the end
    // of a question.
    return Tone(Wave::Triangle, 0.2, 330)
        .Decay(0.1)
        .Add(Tone(Wave::Triangle, 0.35, Glide(300, 620, 0.3)).Swell(0.03, 0.1), 0.2);
}

Sound Growl() {
    // The sine makes about 27 waves a second and moves the level between 0.2 and 1, which is heard
    // as roughness and not as separate beats.
    const auto rasp = [](double time) { return 0.6 + 0.4 * std::sin(time * 170); };
    return Mouthed(Tone(Wave::Saw, 0.7, Glide(120, 80, 0.7)).Shape(rasp), OH).Swell(0.06, 0.25);
}

Sound Punches() {
    const Sound punch = Whoosh(0.1, 500, 1800).Peak(0.3).Add(Kick().Add(Snare(), 0, 0.6), 0.08);
    // Add changes the sound it is called on, so the first blow is a copy and the constant original
    // can be added again 0.24 seconds later.
    return Sound(punch).Add(punch, 0.24).Saturate(2);
}

Sound Laugh() {
    constexpr int SYLLABLES = 5;
    Sound throat;
    for (int ha = 0; ha < SYLLABLES; ++ha) {
        // The syllables start at 330, 308, 286, 264 and 242 hertz, and each falls by a fifth. A
        // syllable lasts 0.11 of its 0.15 seconds, which leaves a short breath before the next.
        const double pitch = 330 - 22 * ha;
        throat.Add(Tone(Wave::Saw, 0.11, Glide(pitch, pitch * 0.8, 0.11)).Swell(0.03, 0.05), 0.15 * ha);
    }
    return Mouthed(throat, AH);
}

}  // namespace

// Each entry gives an output path, a peak level and a function that makes the sound. Functions
// that need arguments are wrapped in lambdas, since a recipe calls its function with none. The
// levels inside a function are about balance between its layers, while the peak sets how loud the
// sound is beside the others.
std::vector<Recipe> EffectRecipes() {
    return {
        {"sounds/match/stroke", 0.8, [] { return BatOnBall(920, 0.4); }},
        {"sounds/match/loft", 0.92, [] { return BatOnBall(1080, 0.9); }},
        {"sounds/match/stumps", 0.85, Stumps},
        {"sounds/match/bike", 0.7, Motorbike},
        {"sounds/match/bowler_selection", 0.6, [] { return Whoosh(0.3, 300, 2600).Add(Drum(90), 0.22); }},
        // The match plays this one at four times its level.
        {"sounds/match/bat_input", 0.12, [] { return Whoosh(0.2, 1500, 450); }},
        {"sounds/match/coins", 0.45, Coins},
        {"sounds/match/particle", 0.4, Sparkle},
        {"sounds/match/button", 0.4, Click},
        {"sounds/match/firework", 0.9, Firework},
        {"sounds/menu/click", 0.4, Click},
        {"sounds/menu/swish", 0.3, [] { return Whoosh(0.24, 500, 3000); }},
        {"sounds/menu/kit_bag_item", 0.55, Reveal},
        {"sounds/menu/level_ready", 0.55,
         [] { return Run(Bell, {72, 76, 79, 84, 88}, 0.08).Reverb(0.4, 0.9); }},
        {"sounds/menu/coin", 0.45, Coins},
        {"sounds/menu/power_up", 0.6, PowerUp},
        {"sounds/menu/offer_1", 0.5,
         [] { return Run(Marimba, {67, 72, 76}, 0.09).Add(Sparkle(), 0.25, 0.5); }},
        {"sounds/menu/offer_2", 0.5, [] { return Run(Marimba, {72, 69, 77}, 0.09).Add(Coins(), 0.3, 0.5); }},
        {"sounds/menu/card_counter", 0.25, CardCounter},
        {"sounds/menu/popup", 0.4, Pop},
        {"sounds/menu/hammer", 0.7, [] { return Knock(380, 0.03).Reverb(0.2, 0.5); }},
        // The wheel's pointer passing a peg, and the prize.
        {"sounds/menu/spin_tick", 0.3, [] { return Knock(2100, 0.006).Add(HiHat(), 0, 0.04); }},
        {"sounds/menu/spin_win", 0.55,
         [] { return Run(Bell, {72, 76, 79, 84}, 0.07).Add(Sparkle(), 0.3, 0.6).Reverb(0.4, 0.9); }},
        {"sounds/emoji/1", 0.45, Puzzled},
        {"sounds/emoji/2", 0.55, Growl},
        {"sounds/emoji/3", 0.65, Punches},
        {"sounds/emoji/4", 0.5, [] { return Brass(67, 0.12).Add(Brass(72, 0.5).Add(Brass(76, 0.5)), 0.14); }},
        {"sounds/emoji/5", 0.5, Laugh},
        {"sounds/emoji/6", 0.45, [] { return Run(Marimba, {79, 76, 84}, 0.12); }},
    };
}

}  // namespace bake
