/*
 * Makes instruments, drums and crowd sounds by adding up plain tones and filtered noise. Struck
 * lies under Bell, Marimba and Knock, Section lies under Brass and Strings, and Voices passes its
 * throats through Mouthed to give them a vowel. The steps chained on a Sound change it in place,
 * so a source that is needed again is copied first. Where a function ends in Peak(1), its callers
 * can mix it by level alone.
 */
#include "instruments.h"

#include <cmath>

namespace bake {
namespace {

/// One mode of a struck body: its pitch and ring as shares of the lowest mode's, and its level.
struct Mode {
    double pitch;
    double ring;
    double level;
};

Sound Struck(double hertz, double ring, std::initializer_list<Mode> modes) {
    constexpr double RINGS_TO_SILENCE = 6;
    Sound body;
    for (const Mode& mode : modes) {
        // Each mode is given six times its own decay to fade: the lowest mode of a bell lasts 0.18
        // * 6 = 1.08 seconds and its third only 0.27.
        const double decay = ring * mode.ring;
        body.Add(Tone(Wave::Sine, decay * RINGS_TO_SILENCE, hertz * mode.pitch).Decay(decay), 0, mode.level);
    }
    return body;
}

/// Three saws a little out of tune with each other sound like a section and not like one player.
Sound Section(int note, double seconds) {
    Sound section;
    // At 440 hertz the outer saws lie at 438.2 and 442.2, so the three drift against each other
    // about two to four times a second. A third of the level each keeps their sum within that of
    // one saw.
    for (const double detune : {0.996, 1.0, 1.005}) {
        section.Add(Tone(Wave::Saw, seconds, Hertz(note) * detune), 0, 1.0 / 3);
    }
    return section;
}

}  // namespace

double Hertz(int note) {
    // These are MIDI note numbers: 69 is the A at 440 hertz, and 12 more double it, so 81 gives
    // 880. Dividing by 12.0 keeps the fraction that whole numbers would lose.
    return 440 * std::exp2((note - 69) / 12.0);
}

Sound Bell(int note) {
    // The top mode at 4.2 is not a whole multiple of the lowest, which gives the metallic edge.
    return Struck(Hertz(note), 0.18, {{1, 1, 0.7}, {2, 0.6, 0.25}, {4.2, 0.25, 0.1}});
}

Sound Marimba(int note) {
    // The top mode lies two octaves above the note, as in the tuned bars of a real marimba.
    return Struck(Hertz(note), 0.13, {{1, 1, 0.8}, {2, 0.5, 0.15}, {4, 0.2, 0.25}});
}

Sound Brass(int note, double seconds) {
    return Section(note, seconds).LowPass(2600).Swell(0.025, seconds * 0.4);
}

Sound Bass(int note, double seconds) {
    Sound growl = Tone(Wave::Saw, seconds, Hertz(note)).LowPass(650);
    return growl.Add(Tone(Wave::Sine, seconds, Hertz(note)), 0, -0.6).Decay(0.35).Swell(0.004, 0.03);
}

Sound Strings(int note, double seconds) {
    // The same section as Brass, but with a lower cutoff and a fade-in eight times as long.
    return Section(note, seconds).LowPass(1400).Swell(0.2, 0.3);
}

Sound Run(Sound (*instrument)(int), std::initializer_list<int> notes, double gap) {
    Sound run;
    int played = 0;
    // Notes start at 0, gap, 2 * gap and so on. They are mixed and not joined, so each rings on
    // under those that follow.
    for (const int note : notes) run.Add(instrument(note), gap * played++);
    return run;
}

Sound Kick() {
    return Tone(Wave::Sine, 0.3, Glide(160, 48, 0.06)).Decay(0.08);
}

Sound Snare() {
    return Noise(0.22).BandPass(2200, 0.6).Decay(0.05).Add(Tone(Wave::Triangle, 0.15, 190).Decay(0.03), 0,
                                                           0.4);
}

Sound HiHat() {
    return Noise(0.07).HighPass(7500).Decay(0.014);
}

Sound Cymbal() {
    return Noise(1.8).HighPass(5000).Decay(0.4);
}

Sound Drum(double hertz) {
    // The pitch starts half as high again and settles within 0.05 seconds, as a struck skin does.
    Sound skin = Tone(Wave::Sine, 0.45, Glide(hertz * 1.5, hertz, 0.05)).Decay(0.1);
    return skin.Add(Noise(0.04).BandPass(1500, 1).Decay(0.008), 0, 0.6);
}

Sound Knock(double hertz, double ring) {
    Sound wood = Struck(hertz, ring, {{1, 1, 1}, {1.58, 0.8, 0.7}, {2.31, 0.6, 0.5}, {3.7, 0.35, 0.35}});
    // The burst of noise goes in at three times the level of the wood but dies away far sooner, so
    // it is heard as the contact. Peak comes last to bring the sum back into range.
    return wood.Add(Noise(0.03).BandPass(hertz * 3, 0.7).Decay(0.004), 0, 3).Peak(1);
}

Sound Whoosh(double seconds, double fromHertz, double toHertz) {
    Sound air = Noise(seconds).SweptBandPass(Glide(fromHertz, toHertz, seconds), 1.8);
    // The two fades overlap, as each takes 0.6 of the length, so the air swells and sinks without
    // a steady stretch.
    return air.Swell(seconds * 0.6, seconds * 0.6).Peak(1);
}

Sound Mouthed(const Sound& throat, Vowel vowel) {
    constexpr double PRESENCE = 2700;
    // Each band starts from a fresh copy of the throat. Filtering one copy three times would leave
    // only what all the bands share.
    Sound voice = Sound(throat).BandPass(vowel.first, 3);
    voice.Add(Sound(throat).BandPass(vowel.second, 4), 0, 0.7);
    return voice.Add(Sound(throat).BandPass(PRESENCE, 4), 0, 0.22).Peak(1);
}

Sound Voices(double seconds, Vowel vowel, const Curve& tune) {
    constexpr int SHOUTS_A_SECOND = 36;
    constexpr double LONGEST_SHOUT = 1.2;
    // The seed depends on length and vowel, so layers with different vowels get different shouts
    // while the same call repeats its own.
    Dice dice(static_cast<unsigned>(seconds * vowel.first));
    // The breath stands for the thousands who are too far away to be told apart.
    Sound throats = Noise(seconds).LowPass(3000).Peak(9);
    for (int shout = 0; shout < seconds * SHOUTS_A_SECOND; ++shout) {
        const double length = dice.Between(0.4, LONGEST_SHOUT);
        // A start before zero is moved to zero, so that many shouts sound from the first instant.
        // With a length of 1 and a crowd of 2 seconds, that is a third of them.
        const double start = std::max(0.0, dice.Between(-length, seconds));
        const double pitch = dice.Between(130, 390);
        const double drift = dice.Between(-0.2, 0.15);
        const double waver = dice.Between(25, 50);
        const auto hertz = [&](double time) {
            // The tune is read at the crowd's time and not the shout's own, so late and early
            // shouts rise and fall together.
            return pitch * tune(start + time) * (1 + drift * time + 0.02 * std::sin(waver * time));
        };
        throats.Add(Tone(Wave::Saw, length, hertz).Swell(0.12, 0.25), start, dice.Between(0.2, 1));
    }
    // Late shouts run past the end by up to 1.2 seconds. Cutting them off restores the asked
    // length, which the fades of the callers count on.
    throats.samples.resize(seconds * throats.rate);
    return Mouthed(throats, vowel);
}

Sound Applause(double seconds) {
    constexpr int CLAPS_A_SECOND = 140;
    // The fixed seed makes each applause of the same length the same; 4 seconds hold 560 claps.
    Dice dice(CLAPS_A_SECOND);
    Sound hands;
    for (int clap = 0; clap < seconds * CLAPS_A_SECOND; ++clap) {
        const Sound pair = Noise(dice.Between(0.03, 0.05)).BandPass(dice.Between(900, 2800), 2).Decay(0.007);
        const double at = dice.Between(0, seconds);
        hands.Add(pair, at, dice.Between(0.2, 1));
    }
    return hands.Peak(1);
}

Sound Whistle(double hertz) {
    // The pitch starts at 0.75 of the given one, peaks at 1.05 after about 0.31 seconds and falls
    // again: 2300 hertz gives 1725, then 2415, then about 1990.
    const auto riseAndFall = [=](double time) { return hertz * (0.75 + 0.3 * std::sin(time * 5)); };
    return Tone(Wave::Sine, 0.55, riseAndFall).Swell(0.08, 0.2);
}

}  // namespace bake
