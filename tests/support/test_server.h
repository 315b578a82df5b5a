// A real server on loopback with a clock of its own, and devices that talk to it through the real clients.
// Everything runs on the test's thread; one Step is one frame on every device.
#pragma once

#include <gtest/gtest.h>

#include <future>
#include <list>

#include "server/admin/admin.h"
#include "server/server.h"
#include "services/backend.h"
#include "services/relay.h"
#include "services/services.h"
#include "services/social_login.h"

namespace support {

struct Device : base::Tracked {
    services::Backend& Backend() { return services->GetBackend(); }
    services::Relay& Relay() { return services->GetRelay(); }
    services::SocialLogin& Social() { return services->GetSocialLogin(); }
    std::string Uid() { return Backend().CurrentUser().value().uid; }
    std::string SocialId() { return Social().CurrentToken().value().userId; }

    base::TempFolder profile;
    std::unique_ptr<services::Services> services;
};

/// Holds the server's write queue in a job of its own until opened, so that no save can reach the disk.
class WriteQueueGate {
public:
    explicit WriteQueueGate(server::Server& server) {
        server.GetHub().writes.QueueWork([opened = opened](server::Tree&, server::Sql&) { opened.wait(); });
    }
    ~WriteQueueGate() { Open(); }

    void Open() { std::exchange(isOpen, true) ? void() : opening.set_value(); }

private:
    std::promise<void> opening;
    std::shared_future<void> opened = opening.get_future().share();
    bool isOpen = false;
};

class ServerTest : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 0.02;
    static constexpr const char* PASSWORD = "long-hop";

    ServerTest() {
        clock.Simulate(base::DateTime({.year = 2030, .month = 3, .day = 4, .hour = 12}));
        base::WriteFile(seed / "StoreData.json",
                        R"({"allRoomsData":{"roomInfos":[{"winAmount":100},{"winAmount":500}]}})");
        base::WriteFile(seed / "InitCardData.json", R"({"version":1,"allDataPack":{}})");
    }

    void SetUp() override { StartServer(); }
    void TearDown() override { EXPECT_EQ(base::FaultCount(), faultsBefore); }

    server::Settings Settings() const {
        return {.dataFolder = data.GetPath(), .seedFolder = seed.GetPath(), .clock = &clock};
    }

    /// Comes back on the same port.
    void StartServer() {
        server.reset();
        server = std::make_unique<server::Server>(Settings(), wire::ListenOptions{.port = address.port});
        address = server->Address();
    }

    std::string Admin(const std::vector<std::string>& words) {
        return server::RunAdminCommand(Settings(), words);
    }

    /// Starts the game's services on that device, or starts them again.
    Device& Launch(Device& device) {
        device.services.reset();
        device.services = std::make_unique<services::Services>(services::Services::Options{
            .profile = device.profile.GetPath(),
            .server = address,
            .serveEmbedded =
                [this] {
                    if (server) server->Serve();
                    // Another device's turn may have made the server send to this one.
                    return true;
                },
            .clock = &clock,
        });
        Step();
        return device;
    }

    Device& NewDevice() { return Launch(devices.emplace_back()); }

    Device& SignInAsGuest(Device& device) {
        const base::Json answer =
            Result(device.Backend().Call("createToken", {{"text", device.Backend().DeviceId()}}));
        Result(device.Backend().SignInWithCustomToken(base::TextMember(answer, "token")));
        return device;
    }

    Device& NewGuest() { return SignInAsGuest(NewDevice()); }

    /// Logs in to the social network only.
    Device& LogIn(Device& device, const std::string& name, bool create) {
        device.Social().LogIn();
        Result(device.services->GetAccountPrompt().Submit(name, PASSWORD, create));
        return device;
    }

    Device& NewSocialUser(const std::string& name, bool create = true) {
        Device& device = LogIn(NewDevice(), name, create);
        Result(device.Backend().SignInWithSocialToken(device.Social().CurrentToken()->token));
        return device;
    }

    /// Three frames carry a message from any device to any other, and its answer back. What the server's
    /// write queue was given in a frame is done by the next, as on a server that is not overloaded.
    void Step(int frames = 3, double secondsEach = FRAME_SECONDS) {
        for (int frame = 0; frame < frames; ++frame) {
            if (server) server->GetHub().writes.Finish();
            clock.Advance(secondsEach);
            for (Device& device : devices) {
                if (device.services) device.services->Pump();
            }
        }
    }

    template <class T>
    bool Succeeds(const base::Task<T>& task) {
        while (!task.IsDone()) Step(1);
        return task.Succeeded();
    }

    template <class T>
    T Result(const base::Task<T>& task) {
        Succeeds(task);
        return task.Result();
    }

    const int faultsBefore = base::FaultCount();
    base::Clock clock;
    base::TempFolder data;
    base::TempFolder seed;
    wire::Url address;
    std::unique_ptr<server::Server> server;
    std::list<Device> devices;
};

}  // namespace support
