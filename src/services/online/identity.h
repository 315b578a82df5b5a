// Who this device is, and who is signed in on it, in a file that only the user can read.
// Each server gets its own secret and its own sign-in, so none of them learns what would open another.
#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "base/ordered_map.h"
#include "services/social_login.h"
#include "wire/protocol.h"

namespace services {

class Identity {
public:
    Identity(const base::Path& profile, std::string server);

    const std::string& DeviceId() const { return stored.deviceId; }
    const std::string& DeviceSecret() const { return deviceSecret; }
    const std::optional<wire::User>& User() const { return logins.user; }
    const std::optional<AccessToken>& Social() const { return logins.social; }

    void SetUser(std::optional<wire::User> user);
    void SetSocial(std::optional<AccessToken> token);

private:
    struct Logins {
        std::optional<wire::User> user;
        std::optional<AccessToken> social;
        RECORD(Logins, user, social)
    };

    struct Stored {
        std::string deviceId;
        std::string secret;
        base::OrderedMap<std::string, Logins> servers;
        RECORD(Stored, deviceId, secret, servers)
    };

    void Save();

    base::Path file;
    std::string server;
    Stored stored;
    Logins logins;
    std::string deviceSecret;
};

}  // namespace services
