// The game: how fast it simulates, draws and loads, and how much memory it takes.

#include "bench/bench.h"
#include "journeys/process.h"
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

/// Each frame of a match beside the bare program's drawing of the same calls, as the game wrote them down.
class Yardstick {
public:
    /// After the frame's shot: the game's own figure is the shot's.
    /// The record is kept beside the frame's picture.
    void Measure(Game& game, const Path& picture, double gameProcessorMilliseconds) {
        const Path record = Path(picture).replace_extension(".draws");
        game.Do("draws " + record.string());
        Process bare({(ProgramFolder() / "bare-frames").string(), record.string(), "3"});
        const std::optional<Json> figures = ParseJson(bare.ReadLine().value_or(""));
        if (!figures || bare.Wait() != 0) throw std::runtime_error("the bare program failed");
        const Json& naive = figures->at("naive");
        const Json& drawn = figures->at("drawn");
        bareMilliseconds.push_back(naive.at("processorMs"));
        ratios.push_back(gameProcessorMilliseconds / bareMilliseconds.back());
        names.push_back(picture.filename().string());
        // Frame by frame, for whoever looks into a figure.
        fmt::print(stderr, "frame {} game {:.1f} ms bare {:.1f} ms ratio {:.3f}\n", names.back(),
                   gameProcessorMilliseconds, bareMilliseconds.back(), ratios.back());
        for (const auto& [name, list] : {std::pair{"rasterised", &naiveRasterised}, {"passed", &naivePassed}})
            list->push_back(naive.at(name));
        for (const auto& [name, list] : {std::pair{"rasterised", &drawnRasterised}, {"passed", &drawnPassed}})
            list->push_back(drawn.at(name));
    }

    void Report(std::string_view kind) const {
        const auto named = [&](std::string_view figure) {
            return fmt::format("{} frame, {} of {}", kind, figure, ratios.size());
        };
        bench::Report(named("the bare program's median processor time"), Median(bareMilliseconds), "ms");
        bench::Report(named("the game's over the bare program's, median"), Median(ratios), "times",
                      Target{Target::AtMost, 0.75});
        const auto worst = std::ranges::max_element(ratios);
        bench::Report(named("the same, most"), *worst, "times");
        fmt::print("    the worst: {}\n", names[worst - ratios.begin()]);
        bench::Report(named("fragments a pixel, bare: rasterised"), Median(naiveRasterised), "");
        bench::Report(named("fragments a pixel, bare: shaded"), Median(naivePassed), "");
        bench::Report(named("fragments a pixel, the game: rasterised"), Median(drawnRasterised), "");
        bench::Report(named("fragments a pixel, the game: shaded"), Median(drawnPassed), "");
    }

private:
    static double Median(std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

    std::vector<double> bareMilliseconds;
    std::vector<double> ratios;
    std::vector<std::string> names;
    std::vector<double> naiveRasterised, naivePassed, drawnRasterised, drawnPassed;
};

/// Frames that were drawn, to report the middle and the worst of.
class Frames {
public:
    /// Gives the seconds that drawing took.
    double Draw(Game& game, const Path& picture = {}) {
        if (followsPlayedFrames) {
            constexpr float ONE_FRAME = 1 / 70.0f;
            for (int i = 0; i < 2; ++i) game.Do("frame");
            game.Run(ONE_FRAME);
        }
        game.Do(fmt::format("shot {}", (picture.empty() ? folder / "frame.png" : picture).string()));
        // Timed as the bare program times its drawing of the same calls: the middle of three, once drawn.
        const Json frame = game.Do("clock 3");
        milliseconds.push_back(frame.at("frameMs"));
        keptWorldReused += frame.at("keptWorldReused").get<bool>() ? 1 : 0;
        processorMilliseconds.push_back(frame.at("frameProcessorMs"));
        drawCalls = std::max<double>(drawCalls, frame.at("drawCalls"));
        triangles = std::max<double>(triangles, frame.at("triangles"));
        if (yardstick) yardstick->Measure(game, picture, processorMilliseconds.back());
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
        Report(named("started from the world kept"), keptWorldReused, "");
        if (yardstick) yardstick->Report(kind);
    }

    /// Set, each frame is also measured against the bare program.
    std::optional<Yardstick> yardstick;
    /// Set, each frame measured follows two frames played and drawn, and one more played, as a player's
    /// would: what a still camera may keep of the world comes from those.
    bool followsPlayedFrames = false;

    int Count() const { return static_cast<int>(milliseconds.size()); }

private:
    const TempFolder folder;
    std::vector<double> milliseconds;
    std::vector<double> processorMilliseconds;
    double drawCalls = 0;
    double triangles = 0;
    int keptWorldReused = 0;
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
    const double runningBefore = game.SecondsInRuns();
    const Stopwatch watch;
    Batter batter(game);
    PlayToResult({&batter});
    const double played = game.Time() - began;
    const Target fast{Target::AtLeast, 100};
    Report("match played", played, "s");
    Report("speed by the game's processor time",
           played / (ProcessorSeconds(game.ProcessId()) - processorBefore), "times", fast);
    // The batter's looks at the screen between the frames are the harness's, not the game's.
    Report("speed of the simulation, by the clock in its runs",
           played / (game.SecondsInRuns() - runningBefore), "times", fast);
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
    match.yardstick.emplace();
    match.followsPlayedFrames = true;
    const Path kept = ProgramFolder() / "screenshots" / WindowSize() / "frames";
    std::filesystem::create_directories(kept);
    for (Batter batter(game); !batter.HasResult();) {
        const double next = game.Time() + SECONDS_BETWEEN_MATCH_FRAMES;
        while (game.Time() < next) batter.Step();
        match.Draw(game, kept / fmt::format("duel_{:02}.png", match.Count()));
    }
    match.ReportAs("match", 33, 150, Target{Target::AtMost, 200'000});
    Report("most memory", PeakMegabytes(game.ProcessId()), "MB", Target{Target::AtMost, 400});

    // The two-innings match from the developer's door, through its toss and first overs.
    constexpr int TWO_INNINGS_FRAMES = 40;
    const TempFolder folder;
    const Path profile = folder / "player";
    const Server server = Server::Inside(profile);
    TwoInningsGuest innings(profile, server);
    innings.Tap("content/play");
    Frames twoInnings;
    twoInnings.yardstick.emplace();
    twoInnings.followsPlayedFrames = true;
    while (twoInnings.Count() < TWO_INNINGS_FRAMES) {
        for (const double next = innings.Time() + SECONDS_BETWEEN_MATCH_FRAMES; innings.Time() < next;) {
            PlayTwoInningsTurn(innings);
            innings.Run(0.5f);
        }
        twoInnings.Draw(innings, kept / fmt::format("two_innings_{:02}.png", twoInnings.Count()));
    }
    twoInnings.ReportAs("two-innings match", 33, 150, Target{Target::AtMost, 200'000});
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
