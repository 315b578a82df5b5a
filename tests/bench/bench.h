// Benchmarks play the real binaries, as the journeys do, and print each figure beside its target.
// They are no tests: a busy machine misses any target.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace bench {

void MeasureDuel();
void MeasureFrames();
void MeasureLoading();
void MeasureRoad();
void MeasureServer();

struct Target {
    enum { AtMost, AtLeast } side;
    double limit;
};

void Report(std::string_view what, double figure, std::string_view unit, std::optional<Target> target = {});

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

/// Of a running process, with all its threads.
double ProcessorSeconds(int process);
double PeakMegabytes(int process);
/// Of the thread that runs the game's frames, in steps of the kernel's tick.
double MainThreadProcessorSeconds(int process);

}  // namespace bench
