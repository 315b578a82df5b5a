// cricket-load: plays many duels at once against a server on this machine, and prints the delays as JSON.
// It leaves its players and their saves behind, so give that server a data folder to throw away.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "base/json.h"
#include "crowd.h"
#include "wire/listener.h"

namespace {

// Reads a plan from the command line, has load::Play carry it out in this process or in several
// forked ones, and prints the outcome as one report. With several processes, PlayInProcesses gives
// each its share, holds them until the last has gathered, and adds up what they write to their
// pipes. WriteOutcome and AddOutcome are the two ends of that text format and must keep the same
// numbers in the same order. Summary works on the pooled delays, so the report has one form
// however many processes played.
constexpr int EXIT_BAD_USAGE = 2;
constexpr int MOST_DUELS = 12'000;
constexpr int MOST_SAVES_PER_SECOND = 12000;
constexpr double MOST_SECONDS = 600;
/// One process plays this many duels at most: a core keeps up with them, and a process may open only so
/// many sockets.
constexpr int DUELS_A_PROCESS = 2500;

double Tenths(double ms) {
    return std::round(ms * 10) / 10;
}

/// The share's percentile of what `part` takes of each delay.
double Within(const std::vector<load::Delay>& delays, double share, double (*part)(const load::Delay&)) {
    // With no delays, size() - 1 below would wrap round, so a kind of message without answers
    // reports 0.
    if (delays.empty()) return 0;
    std::vector<double> parts(delays.size());
    std::ranges::transform(delays, parts.begin(), part);
    // Ranks run from 0 to size - 1, so a share of 1 is the largest delay. Of 201 delays, 0.99
    // takes rank 0.99 * 200 = 198, the third largest.
    const auto at = parts.begin() + std::llround(share * static_cast<double>(parts.size() - 1));
    std::ranges::nth_element(parts, at);
    return Tenths(*at);
}

double Whole(const load::Delay& delay) {
    return delay.ms;
}
double Own(const load::Delay& delay) {
    return delay.ownMs;
}
double OnTheWay(const load::Delay& delay) {
    return delay.ms - delay.ownMs;
}

base::Json Summary(load::Delays delays, double seconds) {
    const auto within = [&](double share) { return Within(delays.arrived, share, Whole); };
    // Found by the whole delay, so worstOwnMs is the generator's part of that same slowest
    // message, not the largest own part of all. With nothing arrived this is end(), which must not
    // be dereferenced.
    const auto worst = std::ranges::max_element(delays.arrived, {}, &load::Delay::ms);
    return {{"perSecond", std::llround(delays.arrived.size() / seconds)},
            {"lost", delays.sent - delays.arrived.size() - delays.refused - delays.afterTheOpponentLeft},
            {"refused", delays.refused},
            {"afterTheOpponentLeft", delays.afterTheOpponentLeft},
            {"medianMs", within(0.5)},
            {"p99Ms", within(0.99)},
            {"worstMs", within(1)},
            // Whether the generator kept up: its own part of the delays, apart from the server's and the
            // kernel's between its sending and the answer's reaching its socket.
            {"ownP99Ms", Within(delays.arrived, 0.99, Own)},
            {"onTheWayP99Ms", Within(delays.arrived, 0.99, OnTheWay)},
            {"worstOwnMs", worst == delays.arrived.end() ? 0 : Tenths(worst->ownMs)}};
}

// A crowd in another process hands its outcome over a pipe, as lines of numbers.

void WriteDelays(FILE* out, const load::Delays& delays) {
    // The count comes last in this line because AddDelays reads that many pairs after it. fmt
    // gives a double enough digits to read the same value back.
    fmt::print(out, "{} {} {} {}\n", delays.sent, delays.refused, delays.afterTheOpponentLeft,
               delays.arrived.size());
    for (const load::Delay& delay : delays.arrived) fmt::print(out, "{} {}\n", delay.ms, delay.ownMs);
}

void WriteOutcome(FILE* out, const load::Outcome& outcome) {
    fmt::print(out, "{} {} {}\n", outcome.secondsToGather, outcome.roomsOpened, outcome.savesNotKept);
    for (const load::Delays* delays :
         {&outcome.relayed, &outcome.pings, &outcome.saves, &outcome.throughTheLeave}) {
        WriteDelays(out, *delays);
    }
}

std::string ReadWord(FILE* in) {
    char word[64];
    // A child that dies early ends its stream, which shows here as a missing word. The 63 leaves
    // room for the closing null.
    if (std::fscanf(in, "%63s", word) != 1) throw std::runtime_error("a crowd's process failed");
    return word;
}

template <class T>
T ReadNumber(FILE* in) {
    const std::string word = ReadWord(in);
    T number{};
    std::from_chars(word.data(), word.data() + word.size(), number);
    return number;
}

// Appends the delays themselves, because the percentiles of a whole can't be worked out from the
// percentiles of its parts.
void AddDelays(FILE* in, load::Delays& delays) {
    delays.sent += ReadNumber<size_t>(in);
    delays.refused += ReadNumber<size_t>(in);
    delays.afterTheOpponentLeft += ReadNumber<size_t>(in);
    for (size_t count = ReadNumber<size_t>(in); count > 0; --count) {
        const double ms = ReadNumber<double>(in);
        delays.arrived.push_back({ms, ReadNumber<double>(in)});
    }
}

void AddOutcome(FILE* in, load::Outcome& sum) {
    // The crowds gather side by side, so the slowest sets the time, while the counts add up.
    sum.secondsToGather = std::max(sum.secondsToGather, ReadNumber<double>(in));
    sum.roomsOpened += ReadNumber<size_t>(in);
    sum.savesNotKept += ReadNumber<size_t>(in);
    for (load::Delays* delays : {&sum.relayed, &sum.pings, &sum.saves, &sum.throughTheLeave}) {
        AddDelays(in, *delays);
    }
}

/// Each process plays its share of the duels, the saves and the leavers. They all start measuring once every
/// crowd has gathered, so that their seconds are the same seconds.
load::Outcome PlayInProcesses(const load::Plan& plan, int processes) {
    struct Child {
        pid_t pid;
        FILE* from;
        int go;
    };
    std::vector<Child> children;
    int firstDuel = 0;
    for (int index = 0; index < processes; ++index) {
        const auto share = [&](int whole) {
            // Differences of running totals, so the shares add up to the whole despite the
            // rounding: 10 over 3 processes gives 3, 6 - 3 = 3 and 10 - 6 = 4.
            return whole * (index + 1) / processes - whole * index / processes;
        };
        load::Plan part = plan;
        part.duels = share(plan.duels);
        part.savesPerSecond = share(plan.savesPerSecond);
        // Shared in pairs, so that each process gets an even number: 7 leavers make 3 pairs, which
        // two processes split into 2 and 4 players.
        part.leaving = share(plan.leaving / 2) * 2;
        // Takes the old value and moves the counter on, so the ranges of duels join without
        // overlapping: shares of 3, 3 and 4 start at 0, 3 and 6.
        part.firstDuel = std::exchange(firstDuel, firstDuel + part.duels);
        int up[2], down[2];
        if (pipe(up) != 0 || pipe(down) != 0) throw std::runtime_error("no pipe for a crowd");
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("no process for a crowd");
        if (pid == 0) {
            close(up[0]);
            close(down[1]);
            FILE* out = fdopen(up[1], "w");
            part.gathered = [&] {
                fmt::print(out, "gathered\n");
                // The stream is buffered. Without the flush, the parent would wait for the word
                // while the child waits for the parent.
                std::fflush(out);
                char go;
                if (read(down[0], &go, 1) != 1) std::_Exit(EXIT_FAILURE);
            };
            try {
                WriteOutcome(out, load::Play(part));
                // _Exit need not flush streams, so the outcome is closed first. A return instead
                // would let the child go on with the parent's loop.
                std::fclose(out);
                std::_Exit(EXIT_SUCCESS);
            } catch (const std::exception& failure) {
                fmt::print(stderr, "cricket-load: {}\n", failure.what());
                std::_Exit(EXIT_FAILURE);
            }
        }
        // Closed before the next fork, so that no later child inherits this writing end and keeps
        // the stream open after its own child has died.
        close(up[1]);
        close(down[0]);
        children.push_back({pid, fdopen(up[0], "r"), down[1]});
    }
    for (const Child& child : children) {
        if (ReadWord(child.from) != "gathered") throw std::runtime_error("a crowd failed");
    }
    for (const Child& child : children) {
        if (write(child.go, "g", 1) != 1) throw std::runtime_error("a crowd failed");
    }
    load::Outcome sum;
    for (const Child& child : children) {
        // Read before waitpid: a child with more output than the pipe holds blocks until somebody
        // reads it, so waiting first could hang both.
        AddOutcome(child.from, sum);
        std::fclose(child.from);
        close(child.go);
        int status = 0;
        waitpid(child.pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
            throw std::runtime_error("a crowd's process failed");
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    load::Plan plan;
    int processes = 0;
    CLI::App program("Plays many duels at once against a server on 127.0.0.1.", "cricket-load");
    program.add_option("--port", plan.port)->required()->check(CLI::Range(1, UINT16_MAX));
    // Holds for the options added after it, whose starting values in plan the help then shows as
    // defaults.
    program.option_defaults()->always_capture_default();
    program.add_option("--duels", plan.duels)->check(CLI::Range(1, MOST_DUELS));
    program.add_option("--saves", plan.savesPerSecond, "A second")
        ->check(CLI::Range(0, MOST_SAVES_PER_SECOND));
    program.add_option("--seconds", plan.seconds, "Of measuring")->check(CLI::Range(1.0, MOST_SECONDS));
    program.add_option("--ball", plan.secondsPerBall, "Seconds between balls")->check(CLI::Range(0.5, 60.0));
    program.add_option("--leave", plan.leaving, "Players who leave at once, half-way through")
        ->check(CLI::Range(0, 2 * MOST_DUELS));
    program
        .add_option("--processes", processes, "Over which the players are spread; 0 takes one a 2,500 duels")
        ->check(CLI::Range(0, 64));
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? EXIT_SUCCESS : EXIT_BAD_USAGE;
    }
    // Compares two options, so it has to wait until both are parsed.
    if (plan.leaving > 2 * plan.duels) {
        fmt::print(stderr, "cricket-load: --leave is more than the players\n");
        return EXIT_BAD_USAGE;
    }
    // Rounds up: 2,500 duels take (2500 + 2499) / 2500 = 1 process, and 2,501 take 2.
    if (processes == 0) processes = (plan.duels + DUELS_A_PROCESS - 1) / DUELS_A_PROCESS;
    // With no more processes than duels, each share holds at least one duel.
    processes = std::min(processes, plan.duels);

    try {
        // Comes before any fork, since a child starts with its parent's descriptor limit.
        wire::RaiseDescriptorLimit();
        const load::Outcome outcome = processes > 1 ? PlayInProcesses(plan, processes) : load::Play(plan);
        base::Json report = {{"duels", plan.duels},
                             {"processes", processes},
                             {"secondsToGather", std::round(outcome.secondsToGather * 10) / 10},
                             {"roomsOpened", outcome.roomsOpened},
                             {"relayed", Summary(outcome.relayed, plan.seconds)},
                             {"pings", Summary(outcome.pings, plan.seconds)},
                             {"saves", Summary(outcome.saves, plan.seconds)},
                             {"savesNotKept", outcome.savesNotKept}};
        if (plan.leaving > 0) {
            // The 1 is only something to divide by, as perSecond is erased below.
            base::Json leave = Summary(outcome.throughTheLeave, 1);
            for (const char* unasked : {"perSecond", "lost", "refused", "afterTheOpponentLeft"})
                leave.erase(unasked);
            leave["players"] = plan.leaving / 2 * 2;
            leave["messages"] = outcome.throughTheLeave.arrived.size();
            report["throughTheLeave"] = std::move(leave);
        }
        fmt::print("{}\n", base::JsonText(report));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "cricket-load: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
