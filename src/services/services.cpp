#include "services/services.h"

#include "services/online/account_stand_ins.h"
#include "services/online/backend_client.h"
#include "services/online/identity.h"
#include "services/online/relay_client.h"
#include "services/online/server_link.h"

namespace services {
namespace {

Services* current = nullptr;

// Every free accessor below comes through here, so using one before a Services exists throws
// instead of following a null pointer.
Services& Current() {
    if (!current) throw std::logic_error("the online services have not been started");
    return *current;
}

}  // namespace

struct Services::Clients {
    explicit Clients(const Options& options)
        // The embedded server's port differs on every run, and an outside one's may.
        : identity(options.profile, options.serveEmbedded ? "embedded" : options.server.host),
          link(options),
          backend(link, identity, *options.clock),
          relay(link, *options.clock),
          accounts(link, identity) {}

    // The order matters: the members below are built with references to identity and link, so
    // these two come first and are destroyed last.
    Identity identity;
    ServerLink link;
    BackendClient backend;
    RelayClient relay;
    AccountStandIns accounts;
};

// The clients are built before `current` changes, so if one of them throws, the earlier instance
// is still the one in use.
Services::Services(Options options)
    : clients(std::make_unique<Clients>(options)), previous(std::exchange(current, this)) {}

Services::~Services() {
    // Must come while the clients still exist, as they are destroyed only after this body ends.
    clients->link.Settle();
    // An instance that is no longer the newest leaves the newer one in place.
    if (current == this) current = previous;
}

void Services::Pump() {
    // Neither client's Update runs in the background; the link only exchanges data, and the relay
    // checks whether it has been away too long.
    if (clients->relay.IsInBackground()) {
        clients->relay.CheckBackgroundTimeout();
        clients->link.Exchange();
    } else {
        clients->link.Pump();
        clients->backend.Update();
        clients->relay.Update();
    }
}

void Services::Settle() {
    clients->link.Settle();
}

void Services::SetInBackground(bool inBackground) {
    clients->relay.SetInBackground(inBackground);
}

Backend& Services::GetBackend() {
    return clients->backend;
}

Relay& Services::GetRelay() {
    return clients->relay;
}

SocialLogin& Services::GetSocialLogin() {
    return clients->accounts;
}

AppleSignIn& Services::GetAppleSignIn() {
    return clients->accounts;
}

AccountPrompt& Services::GetAccountPrompt() {
    return clients->accounts;
}

Backend& TheBackend() {
    return Current().GetBackend();
}

Relay& TheRelay() {
    return Current().GetRelay();
}

SocialLogin& TheSocialLogin() {
    return Current().GetSocialLogin();
}

AppleSignIn& TheAppleSignIn() {
    return Current().GetAppleSignIn();
}

AccountPrompt& TheAccountPrompt() {
    return Current().GetAccountPrompt();
}

}  // namespace services
