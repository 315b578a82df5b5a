// The band and the crowd: the voices that effects and music are played on.
// Notes are MIDI numbers (60 is middle C).
#pragma once

#include <initializer_list>

#include "sound.h"

namespace bake {

double Hertz(int note);

Sound Bell(int note);
Sound Marimba(int note);
Sound Brass(int note, double seconds);
Sound Bass(int note, double seconds);
Sound Strings(int note, double seconds);

/// The notes one after another, `gap` seconds apart.
Sound Run(Sound (*instrument)(int), std::initializer_list<int> notes, double gap);

Sound Kick();
Sound Snare();
Sound HiHat();
Sound Cymbal();
Sound Drum(double hertz);

/// Wood on wood or leather: a few modes that die quickly, under the snap of the contact.
Sound Knock(double hertz, double ring);
Sound Whoosh(double seconds, double fromHertz, double toHertz);

/// The first two resonances of a mouth.
struct Vowel {
    double first;
    double second;
};
inline constexpr Vowel AH{760, 1200};
inline constexpr Vowel EH{560, 1750};
inline constexpr Vowel OH{440, 800};

Sound Mouthed(const Sound& throat, Vowel vowel);
/// Many people on one vowel; `tune` bends all their pitches together.
Sound Voices(double seconds, Vowel vowel, const Curve& tune);
Sound Applause(double seconds);
Sound Whistle(double hertz);

}  // namespace bake
