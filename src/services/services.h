// Owns the connection to the server and the clients that share it: backend, relay and the two logins.
// The app makes one and pumps it; the game reaches the clients through TheBackend(), TheRelay() and so on.
#pragma once

#include <functional>
#include <memory>

#include "base/clock.h"
#include "base/files.h"
#include "wire/url.h"

namespace services {

class AccountPrompt;
class AppleSignIn;
class Backend;
class Relay;
class SocialLogin;

class Services {
public:
    struct Options {
        /// The device's identity is kept here.
        base::Path profile;
        wire::Url server;
        /// For a server inside this process: gives it a turn, and tells whether it sent anything.
        std::function<bool()> serveEmbedded;
        /// Waits for the answers every frame, so that simulated time cannot outrun the network.
        bool lockstep = false;
        const base::Clock* clock = &base::WallClock();
    };

    /// The newest instance is the one that the game reaches.
    explicit Services(Options options);
    /// Lets what was sent last reach the server.
    ~Services();

    /// Once a frame, before the scenes: every answer and event is delivered from here.
    void Pump();
    /// Returns once the server has all that was sent, and all that it held for us has arrived. Delivers
    /// nothing.
    void Settle();
    /// In the background Pump keeps the connection going, and what arrives waits for the return.
    void SetInBackground(bool inBackground);

    Backend& GetBackend();
    Relay& GetRelay();
    SocialLogin& GetSocialLogin();
    AppleSignIn& GetAppleSignIn();
    AccountPrompt& GetAccountPrompt();

private:
    struct Clients;
    std::unique_ptr<Clients> clients;
    Services* previous;
};

}  // namespace services
