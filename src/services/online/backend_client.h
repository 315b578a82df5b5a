// The Backend over our own server.
// On every new connection it says who it is, attaches its listeners again and sends an unconfirmed save.
#pragma once

#include <map>

#include "services/backend.h"
#include "services/online/identity.h"
#include "services/online/server_link.h"

namespace services {

class BackendClient final : public Backend, public base::Tracked {
public:
    BackendClient(ServerLink& link, Identity& identity, const base::Clock& clock);

    /// Sends a save that a busy server refused again, once it has had a while to catch up.
    void Update();

    /// As the "backend_dependencies" setting says.
    base::Task<> CheckDependencies() override;

    const std::string& DeviceId() const override { return identity.DeviceId(); }
    const std::string& PushToken() const override { return pushToken; }

    const std::optional<BackendUser>& CurrentUser() const override { return identity.User(); }
    base::Task<BackendUser> SignInAnonymously() override;
    base::Task<BackendUser> SignInWithCustomToken(const std::string& token) override;
    base::Task<BackendUser> SignInWithSocialToken(const std::string& token) override;
    base::Task<BackendUser> SignInWithApple(const std::string& token, const std::string& rawNonce) override;
    void ReturnTo(const BackendUser& formerUser) override;
    void SignOut() override;

    base::Task<base::Json> Read(const std::string& path) override;
    base::Task<> Write(const std::string& path, base::Json value) override;
    base::Task<> RemoveAs(const BackendUser& formerUser, const std::string& path) override;
    void Mirror(const std::string& path, base::Json value) override;
    ListenerId Listen(const base::Tracked* owner, const std::string& path, ValueCallback changed) override;
    void StopListening(ListenerId listener) override;

    base::Task<base::Json> Call(std::string_view name, base::Json payload) override;
    base::Task<std::string> PostForm(std::string_view name, const wire::Form& form) override;
    base::Task<std::string> Fetch(std::string_view address) override;

private:
    struct Listener {
        base::Lifetime owner;
        std::string path;
        ValueCallback changed;
    };

    struct Save {
        std::string path;
        base::Json value;
    };

    base::Task<BackendUser> SignIn(const wire::SignIn& request);
    void Greet();
    void Attach(ListenerId id, const std::string& path);
    void SendSave();
    void OnNotice(const wire::Frame& notice);
    /// The latest of each kind, for whoever listens first.
    void KeepUnheard(const PushMessage& message);

    ServerLink& link;
    Identity& identity;
    const base::Clock& clock;
    std::string pushToken;
    bool hasConnected = false;
    /// Counts sign-outs, so that a sign-in answered after one is not taken.
    int signOuts = 0;
    ListenerId lastListener = 0;
    std::map<ListenerId, Listener> listeners;
    std::shared_ptr<const Save> unconfirmedSave;
    /// When the unconfirmed save goes again, after a busy server refused it (base::Clock::SteadySeconds).
    std::optional<double> resendAt;
};

}  // namespace services
