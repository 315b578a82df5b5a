// The road from a room's PLAY to the first ball, stretch by stretch, as a player in a hurry travels it, and
// the time between the balls that follow.

#include <set>

#include "base/strings.h"
#include "bench/bench.h"
#include "journeys/roads.h"

namespace bench {
namespace {

using namespace base;
using namespace journeys;

/// What the player taps at once, wherever it takes a tap.
constexpr std::array HURRIED_TAPS = {"message/close", "toss/heads",         "tossWonUI/bat",
                                     "toss/bat",      "batsmanSelector/ok", "bowlerSelector/ok"};
constexpr int BALLS_AFTER_THE_FIRST = 4;

/// The scenes and the panels on screen (tappable ones starred): a new stretch begins where this changes.
std::string Landmark(Game& game) {
    std::set<std::string> panels;
    for (const SeenWidget& widget : game.Widgets()) {
        const std::vector<std::string> parts = Split(widget.path, "/");
        panels.insert((widget.tappable ? "*" : "") + parts.front() +
                      (parts.size() > 1 ? "/" + parts[1] : ""));
    }
    return fmt::format("{} [{}]", game.Do("run 0").at("scene").get<std::string>(),
                       Join(std::vector(panels.begin(), panels.end()), " "));
}

/// The ball is made at the stumps and then waits in the bowler's hand: it is bowled when it passes this.
class Release {
public:
    bool Seen(Game& game) {
        constexpr float RELEASE_Z = -80;
        const Json position = game.Do("ball").at("position");
        if (position.is_null()) return false;
        const bool isOnItsWay = position[2].get<float>() >= RELEASE_Z;
        const bool released = isHeld && isOnItsWay;
        isHeld = !isOnItsWay;
        return released;
    }

private:
    bool isHeld = false;
};

}  // namespace

void MeasureRoad() {
    constexpr float STEP = 0.1f;
    constexpr float LIMIT = 180;
    const TempFolder folder;
    const Server server = Server::Inside(folder / "profile");
    Veteran game(folder / "profile", server);
    OpenRooms(game, "public");

    fmt::print("  {:>8} {:>8}  stretch: scene [panels]\n", "game s", "clock s");
    const Stopwatch watch;
    const double start = game.Time();
    game.Tap("room/play");
    std::string landmark;
    double since = 0;
    double clockSince = 0;
    const auto mark = [&](const std::string& next) {
        const double now = game.Time() - start;
        const double clock = watch.Seconds();
        if (!landmark.empty())
            fmt::print("  {:>8.2f} {:>8.2f}  {}\n", now - since, clock - clockSince, landmark);
        landmark = next;
        since = now;
        clockSince = clock;
    };
    Release release;
    while (!release.Seen(game)) {
        if (game.Time() - start > LIMIT) game.Fail(fmt::format("no ball within {} s of PLAY", LIMIT));
        if (const std::string here = Landmark(game); here != landmark) mark(here);
        for (const char* tap : HURRIED_TAPS) {
            if (!game.CanTap(tap)) continue;
            game.Do("tap " + game.Find(tap)->path);
            break;
        }
        game.Run(STEP);
    }
    mark("");
    Report("from PLAY to the first ball, game time", game.Time() - start, "s");
    Report("the same by the clock, driven", watch.Seconds(), "s");

    // The balls that follow, batted as well as can be, each timed from one release to the next.
    std::vector<double> gaps;
    double lastRelease = game.Time();
    Batter batter(game);
    while (std::ssize(gaps) < BALLS_AFTER_THE_FIRST && !batter.HasResult()) {
        if (game.Time() - lastRelease > LIMIT) game.Fail("no next ball");
        batter.Step(1);
        if (!release.Seen(game)) continue;
        gaps.push_back(game.Time() - std::exchange(lastRelease, game.Time()));
    }
    std::ranges::sort(gaps);
    if (gaps.empty()) return;
    Report(fmt::format("between balls, median of {}", gaps.size()), gaps[gaps.size() / 2], "s");
    Report("between balls, longest", gaps.back(), "s");
}

}  // namespace bench
