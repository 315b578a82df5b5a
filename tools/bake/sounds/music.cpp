// The music, written out in bars of sixteen steps.
#include <array>
#include <span>
#include <string_view>

#include "instruments.h"
#include "recipes.h"

namespace bake {
namespace {

// `Strike` reads this many characters of a pattern, so no hit string may be shorter.
constexpr int STEPS = 16;

struct Bar {
    std::array<int, 3> chord;
    /// A digit is a degree of the C major scale (1 is C, 8 the C above), `-` holds it and `.` is a rest.
    std::string_view tune;
};

// Each chord lists its root first, because the bass plays `chord[0]` two octaves down: 57 in A
// minor becomes 33.
constexpr std::array C_MAJOR{60, 64, 67};
constexpr std::array G_MAJOR{55, 59, 62};
constexpr std::array A_MINOR{57, 60, 64};
constexpr std::array F_MAJOR{53, 57, 60};

constexpr Bar VERSE[] = {
    {A_MINOR, "3..3..5.6...5.3."}, {F_MAJOR, "4..4..3.1......."}, {C_MAJOR, "3..3..5.8...6.5."},
    {G_MAJOR, "5..2..3.2......."}, {A_MINOR, "3..3..5.6...5.3."}, {F_MAJOR, "6..6..8.6...5.4."},
    {C_MAJOR, "3..5..3.1...2.3."}, {G_MAJOR, "2.......2.3.5.7."},
};
constexpr Bar CHORUS[] = {
    {C_MAJOR, "8--5--8-9-8-5---"}, {G_MAJOR, "7--5--2-5-----.."}, {A_MINOR, "6--3--6-8-7-6---"},
    {F_MAJOR, "6--5--4-6-----.."}, {C_MAJOR, "8--5--8-9-8-5---"}, {G_MAJOR, "7--8--9-7---5---"},
    {F_MAJOR, "6--8--6-4---6---"}, {G_MAJOR, "5-------7---9-.."},
};

struct DrumPart {
    Sound (*drum)();
    double level;
    std::string_view hits;
};

constexpr DrumPart DRUMS[] = {
    {Kick, 0.8, "x...x...x...x..."},
    {Snare, 0.45, "....x.......x..."},
    {HiHat, 0.16, "..x...x...x..xx."},
    {[] { return Drum(110); }, 0.25, "...x..x....x...."},
    {[] { return Drum(210); }, 0.14, "..x....x..x...xx"},
};
constexpr std::string_view BASS_LINE = "x..x..x.x..x..x.";
constexpr std::string_view CHORD_STABS = "..x..x....x..x..";

enum class Lead { Marimba, Brass };

class Band {
public:
    // Four steps make a beat: at 112 beats a minute a step is 60 / 112 / 4 = 0.134 s and a bar
    // 2.14 s.
    explicit Band(double beatsAMinute) : step(60 / beatsAMinute / 4) {}

    // Appends a section: `now` carries over between calls, so chained calls follow on, each opened
    // by a cymbal.
    Band& Play(std::span<const Bar> bars, Lead lead) {
        rhythm.Add(Cymbal(), now, 0.12);
        for (const Bar& bar : bars) {
            PlayBacking(bar);
            PlayTune(bar.tune, lead);
            now += STEPS * step;
        }
        return *this;
    }

    // Only the harmony rings; drums and bass are laid on dry afterwards. The reverb works on a
    // copy, so the band's own tracks stay unchanged.
    Sound Once() const { return Sound(harmony).Reverb(0.45, 1.3).Add(rhythm); }
    // `now` is the end of the last bar, so whatever rings past it folds onto the start. Saturating
    // comes after the fold, so that peaks the overlap builds up are rounded too.
    Sound Looped() const { return Once().Loop(now).Saturate(1.2); }

private:
    void Strike(Sound& track, const Sound& sound, std::string_view hits, double level) const {
        for (int i = 0; i < STEPS; ++i) {
            if (hits[i] == 'x') track.Add(sound, now + i * step, level);
        }
    }

    void PlayBacking(const Bar& bar) {
        constexpr int TWO_OCTAVES = 24;
        for (const DrumPart& part : DRUMS) Strike(rhythm, part.drum(), part.hits, part.level);
        Strike(rhythm, Bass(bar.chord[0] - TWO_OCTAVES, 1.9 * step), BASS_LINE, 0.4);
        for (const int note : bar.chord) {
            // Lasts 17 steps, so that it overlaps the first step of the next bar.
            harmony.Add(Strings(note, (STEPS + 1) * step), now, 0.11);
            Strike(harmony, Brass(note, 1.2 * step), CHORD_STABS, 0.11);
        }
    }

    void PlayTune(std::string_view tune, Lead lead) {
        constexpr int SCALE[] = {72, 74, 76, 77, 79, 81, 83, 84, 86};
        constexpr int OCTAVE = 12;
        for (size_t i = 0; i < tune.size(); ++i) {
            if (tune[i] == '.' || tune[i] == '-') continue;
            // '1' gives index 0, note 72, and '9' the last entry, 86; any other digit would fall
            // outside the table.
            const int note = SCALE[tune[i] - '1'];
            // Counts the digit and its holds: the first 8 of `8--5` lasts 3 steps. Where holds run
            // to the end of the bar the search finds nothing and returns `npos`, which the minimum
            // turns into the bar's length: a 5 at index 12 lasts 16 - 12 = 4.
            const size_t held = std::min(tune.find_first_not_of('-', i + 1), tune.size()) - i;
            harmony.Add(Marimba(note), now + i * step, 0.34);
            // Doubles the marimba an octave lower; only the brass makes the holds heard.
            if (lead == Lead::Brass) harmony.Add(Brass(note - OCTAVE, held * step), now + i * step, 0.4);
        }
    }

    const double step;
    double now = 0;
    Sound rhythm;
    Sound harmony;
};

Sound Theme() {
    return Band(112).Play(VERSE, Lead::Marimba).Play(CHORUS, Lead::Brass).Looped();
}

Sound Fanfare() {
    struct Call {
        double at, seconds;
        std::array<int, 3> chord;
    };
    constexpr Call CALLS[] = {{0, 0.14, {60, 64, 67}},    {0.16, 0.14, {60, 64, 67}},
                              {0.32, 0.14, {60, 64, 67}}, {0.48, 0.42, {60, 65, 69}},
                              {0.96, 0.42, {62, 67, 71}}, {1.44, 1.5, {64, 67, 72}}};
    Sound fanfare;
    for (const Call& call : CALLS) {
        for (const int note : call.chord) fanfare.Add(Brass(note, call.seconds), call.at, 0.4);
        fanfare.Add(Drum(98), call.at, 0.5);
    }
    // The last call has to remain the climax, since the cymbal and the bells start with it, at
    // 1.44 s.
    const double climax = std::end(CALLS)[-1].at;
    return fanfare.Add(Cymbal(), climax, 0.3)
        .Add(Run(Bell, {84, 88, 91, 96}, 0.07), climax, 0.3)
        .Reverb(0.5, 1.4);
}

}  // namespace

// Looped pieces are cut to whole bars, while the cheer and the fanfare keep their reverb tails.
std::vector<Recipe> MusicRecipes() {
    return {
        {"bgm/menu", 0.4, Theme},
        {"bgm/gameloop", 0.4, [] { return Band(104).Play(VERSE, Lead::Marimba).Looped(); }},
        {"bgm/cheer", 0.6, [] { return Band(132).Play(std::span(CHORUS).first(4), Lead::Brass).Once(); }},
        {"sounds/match/cup", 0.8, [] { return Band(124).Play(CHORUS, Lead::Brass).Looped(); }},
        {"sounds/match/school_cup", 0.8, [] { return Band(124).Play(CHORUS, Lead::Marimba).Looped(); }},
        {"sounds/match/winning", 0.85, Fanfare},
    };
}

}  // namespace bake
