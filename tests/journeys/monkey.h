// A player with no sense: it taps, drags, types, backs out, minimises and skips time at random.
// It prefers what it has tapped least, and runs errands to the deeper places. A seed always plays the same
// way.
#pragma once

#include <fstream>
#include <map>
#include <optional>

#include "base/random.h"
#include "journeys/game.h"

namespace journeys {

/// How large a trial is: the environment variable of that name, or else the size that suits every build.
int TrialSize(const char* name, int usual);

class Monkey {
public:
    /// It keeps a diary of its deeds in <build>/monkeys, under the test's name and the seed.
    Monkey(const Path& profile, int seed, std::vector<std::string> options = {});

    /// One deed and a pause. A game that it has quit is started again; any other end throws.
    void Step();
    void PlayFor(double seconds);
    /// From the home page it heads for the next of the places that chance seldom reaches.
    void TakeNextErrand();
    /// Throws when the back key and the buttons on screen cannot get it there.
    void FindTheWayHome();

    Game& GetGame() { return *game; }
    /// Ends the game, if it is still there, as a kill does.
    void Relaunch();
    /// In simulated seconds, over all launches.
    double Played() const { return playedBefore + game->Time(); }

    /// It leaves alone the widgets whose paths contain one of these, and then taps no bare pixels either.
    std::vector<std::string> taboos;
    /// Only a game's own server skips time with it.
    bool skipsTime = true;

private:
    void TapWidget();
    void LogIn();
    void TapWayOut();
    void TapTwice();
    void TapAnywhere();
    void Drag();
    void PressBack();
    void PressKey();
    void Type();
    void Minimise();
    void SkipTime();
    void Idle();
    void Bat();

    void Do(const std::string& command, std::string_view remark = "");
    void Tap(const SeenWidget& widget);
    std::optional<SeenWidget> ChooseWidget();
    const SeenWidget* FurthestStop(const std::vector<SeenWidget>& widgets) const;
    std::string AnyPixel();

    Path profile;
    std::vector<std::string> options;
    base::RandomSource random;
    std::optional<Game> game;
    double playedBefore = 0;
    std::map<std::string, int> taps;
    std::ofstream diary;

    size_t errand;
    /// For so many taps it sticks to its errand; after them it only leans that way.
    int resolve = 0;
};

}  // namespace journeys
