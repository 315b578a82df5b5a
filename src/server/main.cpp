// cricket-server: serves games until it is told to stop, or carries out one command of the operator.

#include <CLI/CLI.hpp>
#include <array>
#include <csignal>
#include <ctime>
#include <random>

#include "server/admin/admin.h"
#include "server/server.h"

namespace {

constexpr int EXIT_BAD_USAGE = 2;
/// The longest that a timer or an operator's change waits to be noticed.
constexpr std::chrono::milliseconds PATIENCE{50};
/// Past this share of the thread, saves are answered "busy", so that relaying never queues behind them.
constexpr double MOST_BUSY_SHARE = 0.8;

// A signal handler may do very little; setting a flag of this type is allowed, and the loops in
// Serve look at it between turns.
volatile std::sig_atomic_t stopRequested = 0;

/// How long the server's turns took, by the clock and in processor time, for finding what holds it up.
class TurnTimes {
public:
    void Add(double wallMs, double busyMs) {
        // Both counts use the same bucket limits but are filled separately. A turn of 10 ms by the
        // clock with 0.2 ms of work is counted in two different rows.
        ++wall[Bucket(wallMs)];
        ++busy[Bucket(busyMs)];
        longest = std::max(longest, wallMs);
    }

    void Print() const {
        fmt::print(stderr, "turns, by how long they took: up to ms, by the clock, busy\n");
        for (size_t bucket = 0; bucket < BUCKETS; ++bucket) {
            if (wall[bucket] + busy[bucket] == 0) continue;
            fmt::print(stderr, "{:>8} {:>10} {:>10}\n",
                       bucket + 1 < BUCKETS ? fmt::format("{:g}", Top(bucket)) : "more", wall[bucket],
                       busy[bucket]);
        }
        fmt::print(stderr, "the longest: {:.1f} ms; {} more sent nothing, busy for {:.0f} ms in all\n",
                   longest, idle, idleBusyMs);
    }

private:
    /// Up to 1/64 ms, doubling, and the rest.
    static constexpr size_t BUCKETS = 20;
    // Bucket 0 ends at 2^-6 = 1/64 ms, bucket 6 at 1 ms and bucket 18 at 4096 ms. The last bucket
    // has no upper limit and is printed as "more".
    static double Top(size_t bucket) { return std::ldexp(1.0, static_cast<int>(bucket) - 6); }
    // A time equal to a limit stays in the lower bucket. For example, 3 ms passes the limit of 2
    // and stops at bucket 8, which ends at 4.
    static size_t Bucket(double ms) {
        size_t bucket = 0;
        while (bucket + 1 < BUCKETS && ms > Top(bucket)) ++bucket;
        return bucket;
    }

    std::array<int64_t, BUCKETS> wall = {}, busy = {};
    double longest = 0;

public:
    int64_t idle = 0;
    double idleBusyMs = 0;
};

// Processor time of the calling thread alone: waiting and work on other threads do not count. Only
// the difference between two readings on the same thread is useful.
double ThreadMilliseconds() {
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Handing back the exit code lets main report a problem and return in one statement.
int Complain(std::string_view problem, int exitCode) {
    fmt::print(stderr, "cricket-server: {}\n", problem);
    return exitCode;
}

void Serve(const server::Settings& settings, const wire::ListenOptions& listen, bool timeTurns) {
    // The handlers are in place before the server is built, so a stop asked for during startup is
    // remembered and ends the loop before its first turn.
    for (int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
    wire::RaiseDescriptorLimit();
    server::Server server(settings, listen);
    // The address is asked of the server rather than taken from the options, since port 0 leaves
    // the choice of port open until it listens.
    const wire::Url address = server.Address();
    fmt::print("listening on {}://{}\n", address.secure ? "wss" : "ws", address.Authority());
    // Output to a pipe or file is normally buffered in full, so without the flush a program
    // waiting for this line might not see it while the server runs.
    std::fflush(stdout);
    if (!timeTurns) {
        while (!stopRequested) server.Serve(PATIENCE);
        return;
    }
    // Turns that sent nothing are only counted: they are mostly waiting.
    TurnTimes turns;
    while (!stopRequested) {
        const auto started = std::chrono::steady_clock::now();
        const double busyBefore = ThreadMilliseconds();
        // A false result means the turn sent nothing. Its processor time is still added up, so
        // work done in such turns remains visible in the summary.
        if (!server.Serve(PATIENCE)) {
            ++turns.idle;
            turns.idleBusyMs += ThreadMilliseconds() - busyBefore;
            continue;
        }
        turns.Add(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count(),
            ThreadMilliseconds() - busyBefore);
    }
    turns.Print();
    const server::Server::Refusals& refused = server.SavesRefused();
    fmt::print(stderr, "saves answered \"busy\": {} with the thread past its share, {} with the queue full\n",
               refused.busyThread, refused.fullQueue);
}

}  // namespace

int main(int argc, char** argv) {
    server::Settings settings{.randomSeed = std::random_device()(), .mostBusyShare = MOST_BUSY_SHARE};
    wire::ListenOptions listen;
    std::string address = "127.0.0.1:7450";
    bool timeTurns = false;

    CLI::App program("The backend and relay of the cricket game.", "cricket-server");
    CLI::App* admin = program.add_subcommand("admin", "Run one operator's command; \"help\" lists them");
    // Parsing stops at the first word that is not an option of this form, and the rest is left in
    // remaining() for RunAdminCommand. The operator's arguments are therefore not taken for
    // options of the program.
    admin->prefix_command();
    // Both forms write to the same setting, so --data may stand before or after the word "admin".
    for (CLI::App* form : {&program, admin}) {
        form->add_option("--data", settings.dataFolder, "The folder of the database")->type_name("DIR");
    }
    program.add_option("--listen", address, "Port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    program.add_option("--country", settings.countryCode, "The country of new players")
        ->capture_default_str();
    program.add_flag("--turn-times", timeTurns,
                     "On stopping, print how long the turns that sent anything took");
    auto* certificate =
        program.add_option("--cert", listen.certificateFile, "Serve TLS with this certificate");
    auto* key = program.add_option("--key", listen.keyFile, "The certificate's private key");
    // Each of the two options requires the other, so giving a certificate without its key, or the
    // reverse, is a usage error.
    certificate->needs(key)->check(CLI::ExistingFile);
    key->needs(certificate)->check(CLI::ExistingFile);

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        return Complain(error.what(), EXIT_BAD_USAGE);
    }
    // The option belongs to two forms and either may supply it, so its presence is checked once
    // after parsing.
    if (settings.dataFolder.empty()) return Complain("--data DIR is required", EXIT_BAD_USAGE);
    const std::optional<wire::Url> where = wire::ParseListenAddress(address);
    if (!where) return Complain("--listen wants HOST:PORT", EXIT_BAD_USAGE);
    listen.host = where->host;
    listen.port = where->port;

    try {
        if (!admin->parsed()) {
            Serve(settings, listen, timeTurns);
        } else if (!std::filesystem::is_directory(settings.dataFolder)) {
            return Complain("no server keeps its data in " + settings.dataFolder.string(), EXIT_BAD_USAGE);
        } else {
            fmt::print("{}\n", server::RunAdminCommand(settings, admin->remaining()));
        }
        return EXIT_SUCCESS;
    } catch (const server::Refusal& refusal) {
        return Complain(refusal.what(), EXIT_BAD_USAGE);
    } catch (const std::exception& failure) {
        return Complain(failure.what(), EXIT_FAILURE);
    }
}
