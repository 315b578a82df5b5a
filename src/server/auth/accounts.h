// The stand-in for a social network and for the platform's accounts: a name, a picture and a password.
// Every social account on a server is a friend of every other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/hub.h"

namespace server {

class Accounts {
public:
    explicit Accounts(Hub& hub) : hub(hub) {}
    void CreateTables();

    std::optional<wire::Account> Find(const std::string& id);
    /// Newest first, and no more than a screen could use.
    std::vector<wire::Account> List(wire::Provider provider);
    std::vector<wire::Account> FriendsOf(const std::string& socialId);
    bool AreFriends(const std::string& socialId, const std::string& otherId);
    static std::string EmailOf(const wire::Account& account);

    /// Both throw a Refusal that is fit to show to the player.
    wire::Account Create(wire::Provider provider, const std::string& name, const std::string& password);
    wire::Account Verify(wire::Provider provider, const std::string& name, const std::string& password);

    /// One token for each account on each device.
    std::string IssueToken(const std::string& id, const std::string& deviceId);
    std::optional<wire::Account> WithToken(const std::string& token);
    void RevokeToken(const std::string& id, const std::string& deviceId);

    wire::CredentialState StateOf(const std::string& id);
    void SetState(const std::string& id, wire::CredentialState state);
    std::optional<wire::Account> Named(wire::Provider provider, const std::string& name);

private:
    Hub& hub;
};

}  // namespace server
