// The game: how fast it simulates, draws and loads, and how much memory it takes.

#include "bench/bench.h"
#include "journeys/roads.h"

namespace bench {
namespace {

using namespace base;
using namespace journeys;

constexpr std::string_view SPLASH = "SceneSplash1";
constexpr std::string_view LOADING_MATCH = "SceneLoadingMatch";

/// A player at the home page, on the server that the game runs inside itself.
struct Loner {
    const TempFolder folder;
    const Server server = Server::Inside(folder / "profile");
    Veteran game{folder / "profile", server};

    /// The search ends with the computer.
    void SearchUntil(std::string_view scene) {
        OpenRooms(game, "public");
        game.Tap("room/play");
        game.Run(0.5f);
        if (game.Shows("Team Strength is weak")) game.Tap("message/close");
        game.WaitForScene(scene);
    }
};

/// Frames that were drawn, to report the middle and the worst of.
class Frames {
public:
    /// Gives the seconds that drawing took.
    double Draw(Game& game) {
        const Json frame = game.Do(fmt::format("shot {}", (folder / "frame.png").string()));
        milliseconds.push_back(frame.at("frameMs"));
        processorMilliseconds.push_back(frame.at("frameProcessorMs"));
        drawCalls = std::max<double>(drawCalls, frame.at("drawCalls"));
        triangles = std::max<double>(triangles, frame.at("triangles"));
        return milliseconds.back() / 1000;
    }

    void ReportAs(std::string_view kind, double mostMilliseconds, double mostDrawCalls,
                  std::optional<Target> mostTriangles) {
        std::ranges::sort(milliseconds);
        const auto named = [&](std::string_view figure) {
            return fmt::format("{} frame, {} of {}", kind, figure, milliseconds.size());
        };
        const Target inTime{Target::AtMost, mostMilliseconds};
        Report(named("median"), milliseconds[milliseconds.size() / 2], "ms", inTime);
        Report(named("slowest"), milliseconds.back(), "ms", inTime);
        // What the frames cost whatever else the machine runs: the clock's figures follow the free cores.
        std::ranges::sort(processorMilliseconds);
        Report(named("median processor time"), processorMilliseconds[processorMilliseconds.size() / 2], "ms");
        Report(named("most processor time"), processorMilliseconds.back(), "ms");
        Report(named("most draw calls"), drawCalls, "", Target{Target::AtMost, mostDrawCalls});
        Report(named("most triangles"), triangles, "", mostTriangles);
    }

private:
    const TempFolder folder;
    std::vector<double> milliseconds;
    std::vector<double> processorMilliseconds;
    double drawCalls = 0;
    double triangles = 0;
};

/// A shot also draws again and saves a picture. A second one tells how long that takes, to leave it out.
/// Given the main thread's processor time at the start, `processor` becomes what it has spent since, less
/// the second shot: that leaves out its drawing too, but the rasteriser's own threads draw the most of it.
double SecondsUntilDrawn(const Stopwatch& watch, Game& game, double* processor = nullptr) {
    Frames().Draw(game);
    const double untilSaved = watch.Seconds();
    const double processorUntilSaved = MainThreadProcessorSeconds(game.ProcessId());
    const double drawing = Frames().Draw(game);
    const double seconds = untilSaved - (watch.Seconds() - untilSaved - drawing);
    if (processor) {
        const double saving = MainThreadProcessorSeconds(game.ProcessId()) - processorUntilSaved;
        *processor = processorUntilSaved - *processor - saving;
    }
    return seconds;
}

}  // namespace

void MeasureDuel() {
    Loner loner;
    Game& game = loner.game;
    loner.SearchUntil(MATCH);

    const double began = game.Time();
    const double processorBefore = ProcessorSeconds(game.ProcessId());
    const Stopwatch watch;
    Batter batter(game);
    PlayToResult({&batter});
    const double played = game.Time() - began;
    const Target fast{Target::AtLeast, 100};
    Report("match played", played, "s");
    Report("speed by the game's processor time",
           played / (ProcessorSeconds(game.ProcessId()) - processorBefore), "times", fast);
    Report("speed by the clock, batter included", played / watch.Seconds(), "times", fast);
}

void MeasureFrames() {
    constexpr double SECONDS_BETWEEN_MATCH_FRAMES = 1.5;
    Loner loner;
    Game& game = loner.game;

    Frames menu;
    menu.Draw(game);
    for (const char* page : {"home/squad", "home/store", "home/league", "home/play"}) {
        game.Tap(page);
        game.Run(1);
        menu.Draw(game);
        ReachHomePage(game);
        menu.Draw(game);
    }
    menu.ReportAs("menu", 16, 60, std::nullopt);

    loner.SearchUntil(MATCH);
    Frames match;
    for (Batter batter(game); !batter.HasResult(); match.Draw(game)) {
        const double next = game.Time() + SECONDS_BETWEEN_MATCH_FRAMES;
        while (game.Time() < next) batter.Step();
    }
    match.ReportAs("match", 33, 150, Target{Target::AtMost, 200'000});
    Report("most memory", PeakMegabytes(game.ProcessId()), "MB", Target{Target::AtMost, 400});
}

// Waits are simulated and pass at once, so this is the work alone.
void MeasureLoading() {
    const Target brief{Target::AtMost, 1};
    {
        const TempFolder profile;
        const Stopwatch watch;
        Game game(profile.GetPath());
        game.WaitForScene(SPLASH);
        Report("first launch, to the splash drawn", SecondsUntilDrawn(watch, game), "s", brief);
    }
    Loner loner;
    loner.SearchUntil(LOADING_MATCH);
    Frames().Draw(loner.game);
    const Stopwatch watch;
    double processor = MainThreadProcessorSeconds(loner.game.ProcessId());
    loner.game.WaitForScene(MATCH);
    Report("loading screen, to the match drawn", SecondsUntilDrawn(watch, loner.game, &processor), "s",
           brief);
    Report("the same by the main thread's processor time", processor, "s");
}

}  // namespace bench
