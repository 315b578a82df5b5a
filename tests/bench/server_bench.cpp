// The server, under the load generator's default crowd.

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench.h"
#include "journeys/game.h"

namespace bench {
namespace {

/// The load generator's default time of measuring, which starts once everyone is in a room.
constexpr double MEASURED_SECONDS = 30;
constexpr auto BETWEEN_SAMPLES = std::chrono::milliseconds(250);

/// The step that finds the server's limit: from the first, the saves a second double until 99 % of relayed
/// messages take longer than the target, or the generator's most.
constexpr int FIRST_SAVES = 125;
constexpr int MOST_SAVES = 4000;
constexpr double RELAY_TARGET_MS = 20;
const std::vector<std::string> STEP_CROWD = {"--duels", "1000", "--seconds", "10"};

/// The server's processor time, read every quarter of a second, so that signing the crowd in can be left out.
class ProcessorLog {
public:
    explicit ProcessorLog(int process)
        : sampler([this, process] {
              while (!isDone) {
                  const double seconds = ProcessorSeconds(process);
                  {
                      const std::scoped_lock lock(guard);
                      samples.emplace_back(watch.Seconds(), seconds);
                  }
                  std::this_thread::sleep_for(BETWEEN_SAMPLES);
              }
          }) {}

    ~ProcessorLog() { Stop(); }

    void Stop() {
        isDone = true;
        if (sampler.joinable()) sampler.join();
    }

    /// Of processor time per second by the clock, between the samples nearest those moments.
    double Share(double from, double to) const {
        const auto [first, last] = std::pair(Nearest(from), Nearest(to));
        return last.first > first.first ? (last.second - first.second) / (last.first - first.first) : 0;
    }

private:
    std::pair<double, double> Nearest(double moment) const {
        const std::scoped_lock lock(guard);
        std::pair<double, double> best = samples.at(0);
        for (const auto& sample : samples) {
            if (std::abs(sample.first - moment) < std::abs(best.first - moment)) best = sample;
        }
        return best;
    }

    const Stopwatch watch;
    std::atomic<bool> isDone = false;
    mutable std::mutex guard;
    std::vector<std::pair<double, double>> samples;
    std::thread sampler;
};

/// One step of the search: the relay's 99th percentile, in milliseconds.
double MeasureASavesStep(int saves, std::string_view label) {
    const base::TempFolder data;
    const journeys::Server server(data.GetPath());
    std::vector<std::string> options = STEP_CROWD;
    options.insert(options.end(), {"--saves", std::to_string(saves)});
    const base::Json load = server.PutUnderLoad(options);
    const double within = load.at("relayed").at("p99Ms").get<double>();
    const std::string step = fmt::format("{} saves a second{}: ", saves, label);
    Report(step + "relayed, 99 % within", within, "ms");
    // A player sends one save at a time, and none for a while after a "busy", so fewer go on the wire than
    // its players make.
    Report(step + "saves sent", load.at("saves").at("sentPerSecond"), "a second");
    Report(step + "saves taken", load.at("saves").at("perSecond"), "a second");
    Report(step + "saves refused as busy", load.at("saves").at("refused"), "");
    Report(step + "lost",
           load.at("relayed").at("lost").get<int>() + load.at("saves").at("lost").get<int>() +
               load.at("pings").at("lost").get<int>() + load.at("savesNotKept").get<int>(),
           "", Target{Target::AtMost, 0});
    return within;
}

/// Prints where the relay's 99th percentile passes its target, as tools/break-it reads it. A step past the
/// target is played again, and counts only if it is past it again: on a shared machine one stall of the
/// server's core can put a step of ten seconds over it, and the trial would then be run at a load the server
/// carries.
void FindTheSavesLimit() {
    for (int saves = FIRST_SAVES; saves <= MOST_SAVES; saves *= 2) {
        if (MeasureASavesStep(saves, "") > RELAY_TARGET_MS &&
            MeasureASavesStep(saves, ", again") > RELAY_TARGET_MS) {
            return Report("saves a second where the relay passes 20 ms", saves, "");
        }
    }
    fmt::print("  the relay held within 20 ms up to {} saves a second\n", MOST_SAVES);
}

void MeasureTheDefaultCrowd() {
    const base::TempFolder data;
    const journeys::Server server(data.GetPath());
    ProcessorLog processor(server.ProcessId());
    const base::Json load = server.PutUnderLoad();
    processor.Stop();

    Report("duels at once", load.at("duels"), "");
    Report("signing everyone in", load.at("secondsToGather"), "s");
    Report("new rooms meanwhile", load.at("roomsOpened"), "");
    for (const std::string kind : {"relayed", "saves", "pings"}) {
        const base::Json& delays = load.at(kind);
        const auto limit = kind == "relayed" ? std::optional(Target{Target::AtMost, 20}) : std::nullopt;
        Report(kind, delays.at("perSecond"), "a second");
        Report(kind + ", lost", delays.at("lost"), "", Target{Target::AtMost, 0});
        if (kind == "saves") Report("saves, refused as busy", delays.at("refused"), "");
        Report(kind + ", median", delays.at("medianMs"), "ms");
        Report(kind + ", 99 % within", delays.at("p99Ms"), "ms", limit);
        Report(kind + ", slowest", delays.at("worstMs"), "ms");
    }
    // A second in from each end of the measuring, where the crowd is all at play.
    const double measuredFrom = load.at("secondsToGather").get<double>() + 1;
    const double share = processor.Share(measuredFrom, measuredFrom + MEASURED_SECONDS - 2);
    Report("the server's processor, while measured", share * 100, "% of a core");
    Report("its processor time per relayed message",
           share * 1e6 / load.at("relayed").at("perSecond").get<double>(), "us");
    Report("most memory", PeakMegabytes(server.ProcessId()), "MB", Target{Target::AtMost, 500});
}

/// A fifth of the default crowd's players lose their network at once, as when a mobile network fails.
void MeasureAMassLeave() {
    const base::TempFolder data;
    const journeys::Server server(data.GetPath());
    const base::Json load = server.PutUnderLoad({"--seconds", "10", "--leave", "2000"});
    const base::Json& through = load.at("throughTheLeave");
    Report("players who left at once", through.at("players"), "");
    Report("relayed between those who stayed, in the 5 s from the leave, 99 % within", through.at("p99Ms"),
           "ms", Target{Target::AtMost, RELAY_TARGET_MS});
    Report("the slowest of those", through.at("worstMs"), "ms");
    Report("saves refused as busy", load.at("saves").at("refused"), "");
    Report("lost",
           load.at("relayed").at("lost").get<int>() + load.at("saves").at("lost").get<int>() +
               load.at("pings").at("lost").get<int>() + load.at("savesNotKept").get<int>(),
           "", Target{Target::AtMost, 0});
}

}  // namespace

void MeasureServer() {
    MeasureTheDefaultCrowd();
    MeasureAMassLeave();
    FindTheSavesLimit();
}

}  // namespace bench
