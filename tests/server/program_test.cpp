// The real `cricket-server`, in a process of its own.

#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>

#include <csignal>

#include "support/test_server.h"

namespace {

using support::Device;

// Runs the program as a child process and keeps its pipe and process id, which are valid from
// `Start` until `Stop`. A test may start it again on the same data folder.
class ServerProgram : public support::ServerTest {
protected:
    // Left empty so that the base class's own set-up does not run; each test calls `Start` when it
    // is ready.
    void SetUp() override {}
    ~ServerProgram() override { Stop(SIGKILL); }

    std::string CommandLine(const std::string& options) const {
        return fmt::format("'{}' {} --data '{}'", (base::ProgramFolder() / "cricket-server").string(),
                           options, data.GetPath().string());
    }

    void Start(const std::string& options = "") {
        // The shell prints its own id and `exec` keeps that id for the server, so `kill` later
        // reaches the server itself. Port 0 lets the system pick a free port, which the line read
        // below names.
        output = popen(("echo $$; exec " + CommandLine("--listen 127.0.0.1:0 " + options)).c_str(), "r");
        char url[128] = {};
        ASSERT_EQ(fscanf(output, "%d listening on %127s", &process, url), 2);
        address = wire::ParseSocketUrl(url).value();
    }

    /// Returns the wait status.
    int Stop(int signal) {
        if (!output) return 0;
        kill(process, signal);
        // `pclose` waits for the process to end. With `output` emptied, a second `Stop` does
        // nothing.
        return pclose(std::exchange(output, nullptr));
    }

    Device& Connect(Device& device) {
        // The old services go first; otherwise the new ones would be built on the same profile
        // folder while the old still exist.
        device.services.reset();
        device.services = std::make_unique<services::Services>(services::Services::Options{
            .profile = device.profile.GetPath(), .server = address, .lockstep = true, .clock = &clock});
        return device;
    }

    FILE* output = nullptr;
    int process = 0;
};

TEST_F(ServerProgram, AnAcknowledgedWriteSurvivesAKillAndItsWriterIsMarkedOffline) {
    Start();
    Device& player = SignInAsGuest(Connect(devices.emplace_back()));
    const std::string path = "users3/" + player.Uid();
    Result(player.Backend().Write(path, {{"onlineData", {{"isOnline", true}, {"trophies", 7}}}}));
    Stop(SIGKILL);

    Start();
    // The restarted server may listen on another port, so the device is connected anew before it
    // reads.
    EXPECT_EQ(Result(Connect(player).Backend().Read(path + "/onlineData")).dump(),
              R"({"isOnline":false,"trophies":7})");
    EXPECT_EQ(Stop(SIGTERM), 0);
}

TEST_F(ServerProgram, TlsNeedsACertificateThatTheClientTrusts) {
#if __has_feature(address_sanitizer)
    // The socket library never frees about 20 KB of an established TLS connection.
    const __lsan::ScopedDisabler leaksGoUnreported;
#endif
    const std::string certificate = seed / "cert.pem", key = seed / "key.pem";
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                      "-subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 "
                                      "-out '{}' -keyout '{}' 2>/dev/null",
                                      certificate, key)
                              .c_str()),
              0);
    Start(fmt::format("--cert '{}' --key '{}'", certificate, key));
    ASSERT_TRUE(address.secure);
    Device& player = Connect(devices.emplace_back());
    // The certificate is signed by itself and not yet known to the client, so the call must fail.
    EXPECT_FALSE(Succeeds(player.Backend().Call("getServerTime", {})));

    // OpenSSL looks for its trusted certificates in the file named here, and `Connect` then builds
    // a new client.
    setenv("SSL_CERT_FILE", certificate.c_str(), true);
    EXPECT_TRUE(Succeeds(Connect(player).Backend().Call("getServerTime", {})));
    EXPECT_TRUE(Succeeds(player.Backend().Fetch(wire::PROBE_PATH)));
    unsetenv("SSL_CERT_FILE");
}

TEST_F(ServerProgram, BadUsageAndABusyPortEndWithAnError) {
    Start();
    const std::pair<std::string, int> cases[] = {
        {"--listen nowhere", 2}, {"--cert missing.pem", 2}, {"--listen " + address.Authority(), 1}};
    for (const auto& [options, exitCode] : cases) {
        EXPECT_EQ(WEXITSTATUS(std::system(CommandLine(options).c_str())), exitCode) << options;
    }
    // The operator's command goes behind `--data`, as the last words of the line. `std::system`
    // returns a wait status, hence `WEXITSTATUS`.
    EXPECT_EQ(WEXITSTATUS(std::system((CommandLine("admin") + " frobnicate").c_str())), 2);
    EXPECT_EQ(std::system((CommandLine("admin") + " ban someone").c_str()), 0);
    EXPECT_EQ(Admin({"get", "bannedDevices/someone"}), "\"yes\"");
}

}  // namespace
