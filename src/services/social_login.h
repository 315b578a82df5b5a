// The social network and the platform's own account, as far as the game signs in with them.
// Both are stand-ins here: the accounts live on our server, and a login opens the AccountPrompt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/task.h"
#include "wire/protocol.h"

namespace services {

struct AccessToken {
    /// The social account's id.
    std::string userId;
    std::string token;
    RECORD(AccessToken, userId, token)
};

class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual base::Task<> Initialise() = 0;
    virtual bool IsInitialised() const = 0;

    /// Asks for the public profile, e-mail and friends. Cancelled when the player closes the prompt.
    virtual base::Task<AccessToken> LogIn() = 0;
    virtual void LogOut() = 0;
    /// A login lasts across runs.
    virtual const std::optional<AccessToken>& CurrentToken() const = 0;
    bool IsLoggedIn() const { return CurrentToken().has_value(); }

    /// The social ids of the friends who have an account.
    virtual base::Task<std::vector<std::string>> Friends() = 0;
    /// The resource path of that account's picture. Fails for an id that names no account.
    virtual base::Task<std::string> Picture(const std::string& socialId) = 0;
};

struct AppleCredential {
    std::string user;
    std::string identityToken;
    /// Given on the first authorisation only.
    std::string fullName;
};

class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    virtual base::Task<AppleCredential> LogInWithNonce(const std::string& hashedNonce) = 0;
    virtual base::Task<wire::CredentialState> GetCredentialState(const std::string& user) = 0;
};

/// What the stand-ins ask of the player. The account picker shows it; a test can answer it directly.
class AccountPrompt {
public:
    virtual ~AccountPrompt() = default;

    virtual base::Task<std::vector<wire::Account>> ListAccounts() = 0;
    /// Success ends the login and closes the prompt. A failure leaves it open and says why.
    virtual base::Task<> Submit(const std::string& name, const std::string& password, bool create) = 0;
    /// Does nothing when no prompt is open.
    virtual void Cancel() = 0;

    base::Event<wire::Provider> opened;
    base::Event<> closed;
};

SocialLogin& TheSocialLogin();
AppleSignIn& TheAppleSignIn();
AccountPrompt& TheAccountPrompt();

}  // namespace services
