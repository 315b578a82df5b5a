// The hosted backend as the game sees it: sign-in, the JSON database, callables, form posts and pushes.
// Every answer comes on a later frame, and every task ends: one that gets no answer fails after a time-out.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/json.h"
#include "base/task.h"
#include "wire/protocol.h"
#include "wire/url.h"

namespace services {

using BackendUser = wire::User;
using PushMessage = wire::PushMessage;

class Backend {
public:
    using ListenerId = int;
    /// A node without a value is null.
    using ValueCallback = std::function<void(const base::Json& value)>;
    using ChildCallback = std::function<void(const std::string& key, const base::Json& child)>;

    struct ChildCallbacks {
        ChildCallback added;
        ChildCallback changed;
        ChildCallback removed;
    };

    virtual ~Backend() = default;

    /// The client's check, at the start, that what it needs is in place. Fails with the status when it is
    /// not.
    virtual base::Task<> CheckDependencies() = 0;

    /// Random, and kept outside the preferences: it outlives a wipe of them.
    virtual const std::string& DeviceId() const = 0;
    /// This device's address for pushes. Known from the start, and the same on every run.
    virtual const std::string& PushToken() const = 0;

    /// A sign-in lasts across runs. One that fails leaves the current user signed in.
    virtual const std::optional<BackendUser>& CurrentUser() const = 0;
    virtual base::Task<BackendUser> SignInAnonymously() = 0;
    virtual base::Task<BackendUser> SignInWithCustomToken(const std::string& token) = 0;
    virtual base::Task<BackendUser> SignInWithSocialToken(const std::string& token) = 0;
    virtual base::Task<BackendUser> SignInWithApple(const std::string& token,
                                                    const std::string& rawNonce) = 0;
    /// Goes back, at once, to a user that this device left by signing in as another.
    virtual void ReturnTo(const BackendUser& formerUser) = 0;
    /// Also ends every listener.
    virtual void SignOut() = 0;

    /// Null for a node without a value.
    virtual base::Task<base::Json> Read(const std::string& path) = 0;
    /// Replaces the node; null removes it. Writes apply in the order they were made.
    virtual base::Task<> Write(const std::string& path, base::Json value) = 0;
    /// Removes a node of a user that this device was signed in as before the current one.
    virtual base::Task<> RemoveAs(const BackendUser& formerUser, const std::string& path) = 0;
    /// A write for the save: the latest one that the server has not confirmed is sent again on reconnecting.
    virtual void Mirror(const std::string& path, base::Json value) = 0;

    /// Fires once with the present value and then on each change, until the owner goes or StopListening.
    virtual ListenerId Listen(const base::Tracked* owner, const std::string& path, ValueCallback changed) = 0;
    virtual void StopListening(ListenerId listener) = 0;
    /// The children there already are reported as added.
    ListenerId ListenToChildren(const base::Tracked* owner, const std::string& path,
                                ChildCallbacks callbacks);

    /// Fails with the server's words when it refuses.
    virtual base::Task<base::Json> Call(std::string_view name, base::Json payload) = 0;
    /// Posts as the signed-in user. Fails on any HTTP status but 200.
    virtual base::Task<std::string> PostForm(std::string_view name, const wire::Form& form) = 0;
    /// The body behind an http(s) address, of limited size. An address that starts with "/" is on our own
    /// server: wire::COUNTRY_PATH answers {countryCode}, and wire::PROBE_PATH {time} in Unix milliseconds.
    virtual base::Task<std::string> Fetch(std::string_view address) = 0;

    /// The invitation link that the game was opened by, if any.
    std::string launchLink;

    base::Event<const PushMessage&> pushReceived;
    /// By `msgType`, the latest push that came while nobody was listening.
    std::map<std::string, PushMessage> unheardPushes;
    /// The connection was lost and is back, with the user signed in again.
    base::Event<> reconnected;
};

Backend& TheBackend();

}  // namespace services
