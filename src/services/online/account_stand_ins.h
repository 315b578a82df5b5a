// The social and Apple logins over the accounts that our own server keeps.
// Either one opens the prompt and waits there until the player has proved a password or given up.
#pragma once

#include "services/online/identity.h"
#include "services/online/server_link.h"
#include "services/social_login.h"

namespace services {

class AccountStandIns final : public SocialLogin,
                              public AppleSignIn,
                              public AccountPrompt,
                              public base::Tracked {
public:
    AccountStandIns(ServerLink& link, Identity& identity) : link(link), identity(identity) {}

    base::Task<> Initialise() override;
    bool IsInitialised() const override { return initialised; }
    base::Task<AccessToken> LogIn() override;
    void LogOut() override;
    const std::optional<AccessToken>& CurrentToken() const override { return identity.Social(); }
    base::Task<std::vector<std::string>> Friends() override;
    base::Task<std::string> Picture(const std::string& socialId) override;

    base::Task<AppleCredential> LogInWithNonce(const std::string& hashedNonce) override;
    base::Task<wire::CredentialState> GetCredentialState(const std::string& user) override;

    base::Task<std::vector<wire::Account>> ListAccounts() override;
    base::Task<> Submit(const std::string& name, const std::string& password, bool create) override;
    void Cancel() override;

private:
    struct Prompt {
        wire::Provider provider;
        std::string hashedNonce;
        base::Promise<wire::AccountLogin> login;
    };

    base::Task<wire::AccountLogin> Ask(wire::Provider provider, const std::string& hashedNonce);

    ServerLink& link;
    Identity& identity;
    bool initialised = false;
    std::shared_ptr<Prompt> prompt;
};

}  // namespace services
