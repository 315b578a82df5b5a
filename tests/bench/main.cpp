// cricket-bench [NAME...]: runs those benchmarks, or all of them.

#include <unistd.h>

#include <ctime>

#include "base/files.h"
#include "base/ordered_map.h"
#include "base/strings.h"
#include "bench/bench.h"

namespace bench {

// The verdict is only printed: a missed target neither throws nor changes the exit status.
void Report(std::string_view what, double figure, std::string_view unit, std::optional<Target> target) {
    std::string verdict;
    if (target) {
        const bool atMost = target->side == Target::AtMost;
        // The unrounded figure is judged while the printed one has two decimals, so 20.004 against
        // at most 20 prints as 20 and still says MISSED.
        const bool met = atMost ? figure <= target->limit : figure >= target->limit;
        verdict = fmt::format("at {} {}{}", atMost ? "most" : "least", target->limit, met ? "" : ": MISSED");
    }
    fmt::print("  {:<48}{:>10.6g} {:<8}{}\n", what, std::round(figure * 100) / 100, unit, verdict);
    std::fflush(stdout);
}

// Counts user and system time of all the process's threads together, so with several busy it grows
// faster than the wall clock.
double ProcessorSeconds(int process) {
    clockid_t clock;
    timespec used;
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the process has gone");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double MainThreadProcessorSeconds(int process) {
    // On Linux the main thread's id is the process's id, hence the same number twice in the path.
    const std::string stat = base::ReadFile(fmt::format("/proc/{}/task/{}/stat", process, process)).value();
    // The name in brackets may hold spaces; the user and system times are the 12th and 13th fields after it.
    const std::vector<std::string> fields = base::Split(stat.substr(stat.rfind(')') + 2), " ");
    // The text kept starts at the state field, index 0. Both times are in clock ticks: 250 at 100
    // ticks a second make 2.5 s.
    const double ticks = std::stod(fields.at(11)) + std::stod(fields.at(12));
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMegabytes(int process) {
    const std::string status = base::ReadFile(fmt::format("/proc/{}/status", process)).value();
    // The kernel gives the peak in kB; stod skips the blanks after the label and stops at the
    // unit, so 204800 kB gives 200.
    return std::stod(base::Split(status, "VmHWM:").at(1)) / 1024;
}

}  // namespace bench

int main(int argc, char** argv) {
    const base::OrderedMap<std::string, void (*)()> benchmarks = {
        {"duel", bench::MeasureDuel}, {"frames", bench::MeasureFrames}, {"loading", bench::MeasureLoading},
        {"road", bench::MeasureRoad}, {"server", bench::MeasureServer},
    };
    std::vector<std::string> names;
    for (const auto& [name, measure] : benchmarks) names.push_back(name);

    try {
        for (const std::string& name : argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : names) {
            // Names are looked up as they are reached, so an unknown one stops the run only after
            // those before it have been measured.
            const auto* measure = benchmarks.Find(name);
            if (!measure) throw std::runtime_error("the benchmarks are " + base::Join(names, ", "));
            double load = 0;
            getloadavg(&load, 1);
            fmt::print("{} (load average {:.1f})\n", name, load);
            (*measure)();
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "cricket-bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
