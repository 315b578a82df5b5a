// cricket-load: plays many duels at once against a server on this machine, and prints the delays as JSON.
// It leaves its players and their saves behind, so give that server a data folder to throw away.

#include <CLI/CLI.hpp>

#include "base/json.h"
#include "crowd.h"
#include "wire/listener.h"

namespace {

constexpr int EXIT_BAD_USAGE = 2;
constexpr int MOST_DUELS = 10'000;
constexpr int MOST_SAVES_PER_SECOND = 5000;
constexpr double MOST_SECONDS = 600;

base::Json Summary(load::Delays delays, double seconds) {
    std::ranges::sort(delays.arrived);
    const auto within = [&](double share) {
        if (delays.arrived.empty()) return 0.0;
        return std::round(delays.arrived[std::llround(share * (delays.arrived.size() - 1))] * 10) / 10;
    };
    return {{"perSecond", std::llround(delays.arrived.size() / seconds)},
            {"lost", delays.sent - delays.arrived.size() - delays.refused - delays.afterTheOpponentLeft},
            {"refused", delays.refused},
            {"afterTheOpponentLeft", delays.afterTheOpponentLeft},
            {"medianMs", within(0.5)},
            {"p99Ms", within(0.99)},
            {"worstMs", within(1)}};
}

}  // namespace

int main(int argc, char** argv) {
    load::Plan plan;
    CLI::App program("Plays many duels at once against a server on 127.0.0.1.", "cricket-load");
    program.add_option("--port", plan.port)->required()->check(CLI::Range(1, UINT16_MAX));
    program.option_defaults()->always_capture_default();
    program.add_option("--duels", plan.duels)->check(CLI::Range(1, MOST_DUELS));
    program.add_option("--saves", plan.savesPerSecond, "A second")
        ->check(CLI::Range(0, MOST_SAVES_PER_SECOND));
    program.add_option("--seconds", plan.seconds, "Of measuring")->check(CLI::Range(1.0, MOST_SECONDS));
    program.add_option("--ball", plan.secondsPerBall, "Seconds between balls")->check(CLI::Range(0.5, 60.0));
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? EXIT_SUCCESS : EXIT_BAD_USAGE;
    }

    try {
        wire::RaiseDescriptorLimit();
        const load::Outcome outcome = load::Play(plan);
        const base::Json report = {{"duels", plan.duels},
                                   {"secondsToGather", std::round(outcome.secondsToGather * 10) / 10},
                                   {"roomsOpened", outcome.roomsOpened},
                                   {"relayed", Summary(outcome.relayed, plan.seconds)},
                                   {"pings", Summary(outcome.pings, plan.seconds)},
                                   {"saves", Summary(outcome.saves, plan.seconds)},
                                   {"savesNotKept", outcome.savesNotKept}};
        fmt::print("{}\n", base::JsonText(report));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "cricket-load: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
