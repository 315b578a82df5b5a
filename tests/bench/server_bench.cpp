// The server, under the load generator's default crowd.

#include <atomic>
#include <cmath>
#include <mutex>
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

}  // namespace

void MeasureServer() {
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

}  // namespace bench
