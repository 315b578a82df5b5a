// cricket-server: serves games until it is told to stop, or carries out one command of the operator.

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "server/admin/admin.h"
#include "server/server.h"

namespace {

constexpr int EXIT_BAD_USAGE = 2;
/// The longest that a timer or an operator's change waits to be noticed.
constexpr std::chrono::milliseconds PATIENCE{50};

volatile std::sig_atomic_t stopRequested = 0;

int Complain(std::string_view problem, int exitCode) {
    fmt::print(stderr, "cricket-server: {}\n", problem);
    return exitCode;
}

void Serve(const server::Settings& settings, const wire::ListenOptions& listen) {
    for (int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
    wire::RaiseDescriptorLimit();
    server::Server server(settings, listen);
    const wire::Url address = server.Address();
    fmt::print("listening on {}://{}\n", address.secure ? "wss" : "ws", address.Authority());
    std::fflush(stdout);
    while (!stopRequested) server.Serve(PATIENCE);
}

}  // namespace

int main(int argc, char** argv) {
    server::Settings settings{.randomSeed = std::random_device()()};
    wire::ListenOptions listen;
    std::string address = "127.0.0.1:7450";

    CLI::App program("The backend and relay of the cricket game.", "cricket-server");
    CLI::App* admin = program.add_subcommand("admin", "Run one operator's command; \"help\" lists them");
    admin->prefix_command();
    for (CLI::App* form : {&program, admin}) {
        form->add_option("--data", settings.dataFolder, "The folder of the database")->type_name("DIR");
    }
    program.add_option("--listen", address, "Port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    program.add_option("--country", settings.countryCode, "The country of new players")
        ->capture_default_str();
    auto* certificate =
        program.add_option("--cert", listen.certificateFile, "Serve TLS with this certificate");
    auto* key = program.add_option("--key", listen.keyFile, "The certificate's private key");
    certificate->needs(key)->check(CLI::ExistingFile);
    key->needs(certificate)->check(CLI::ExistingFile);

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        return Complain(error.what(), EXIT_BAD_USAGE);
    }
    if (settings.dataFolder.empty()) return Complain("--data DIR is required", EXIT_BAD_USAGE);
    const std::optional<wire::Url> where = wire::ParseListenAddress(address);
    if (!where) return Complain("--listen wants HOST:PORT", EXIT_BAD_USAGE);
    listen.host = where->host;
    listen.port = where->port;

    try {
        if (!admin->parsed()) {
            Serve(settings, listen);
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
