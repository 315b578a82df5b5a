/*
 * Turns Backend calls into requests over ServerLink, and keeps on this side what must outlast a
 * connection: the listeners and the newest unconfirmed save, with the logins held by Identity.
 * When the link opens, Greet sends the credentials, then the listeners, then the save. What the
 * server sends unasked arrives in OnNotice, as a push or as a new value for one listener. Update
 * has to be called regularly, or a save that a busy server refused waits for the next Mirror or
 * the next connection.
 */
#include "services/online/backend_client.h"

#include "engine/host/settings.h"

namespace services {

using base::Json;
using base::Task;

namespace {

/// A server past what it can carry is given this long before a save it refused goes again.
constexpr double SECONDS_BEFORE_RESENDING = 5;

// A push carries a handful of ids and a line of news. The game shows one of each kind that came before it
// was listening, and knows about a dozen kinds.
constexpr size_t MOST_PUSH_MEMBERS = 16;
// In bytes, and applied to a member's key and to its text separately.
constexpr size_t LONGEST_PUSH_TEXT = 1024;
// Counts kinds of push, not messages, since a newer one replaces an older one of its kind.
constexpr size_t MOST_UNHEARD_PUSHES = 16;

/// None for a push that no honest server sends.
std::optional<PushMessage> PushIn(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    if (body.size() > MOST_PUSH_MEMBERS) {
        base::LogWarning("Dropped a push of {} members", body.size());
        return std::nullopt;
    }
    PushMessage message;
    for (const auto& entry : body.items()) {
        std::string text = base::TextMember(body, entry.key());
        // One overlong member drops the whole push: a text of 1024 bytes passes, one of 1025 does
        // not.
        if (entry.key().size() > LONGEST_PUSH_TEXT || text.size() > LONGEST_PUSH_TEXT) {
            base::LogWarning("Dropped a push with a member of {} bytes", entry.key().size() + text.size());
            return std::nullopt;
        }
        message[entry.key()] = std::move(text);
    }
    return message;
}

}  // namespace

// The push token is derived once from the device secret, so it stays the same for the life of this
// object, whoever signs in.
BackendClient::BackendClient(ServerLink& link, Identity& identity, const base::Clock& clock)
    : link(link), identity(identity), clock(clock), pushToken(wire::PushTokenFor(identity.DeviceSecret())) {
    link.opened.Add(this, &BackendClient::Greet);
    link.noticed.Add(this, &BackendClient::OnNotice);
}

Task<> BackendClient::CheckDependencies() {
    constexpr const char* AVAILABLE = "available";
    base::Promise<> promise;
    const std::string status = engine::Settings::Get("backend_dependencies");
    // Any other setting text becomes the error itself: "missing" fails with "missing".
    status == AVAILABLE ? promise.Complete() : promise.Fail(status);
    return promise.GetTask();
}

void BackendClient::Greet() {
    // An empty session or social token means that there is no such login on this device.
    const wire::Hello hello{.deviceId = identity.DeviceId(),
                            .deviceSecret = identity.DeviceSecret(),
                            .session = identity.User() ? identity.User()->session : "",
                            .socialToken = identity.Social() ? identity.Social()->token : ""};
    // False on the first connection only, even if the hello sent on it fails.
    const bool isReturn = std::exchange(hasConnected, true);
    ReadAs<wire::Welcome>(link.Request(hello))
        .Then(this, [this, isReturn](const Task<wire::Welcome>& welcome) {
            // Without a proper welcome the stored logins are kept; only a server that answers and
            // does not know them clears them.
            if (!welcome.Succeeded()) return;
            if (identity.Social() && !welcome.Result().socialLoggedIn) identity.SetSocial(std::nullopt);
            if (identity.User() && !welcome.Result().signedIn) identity.SetUser(std::nullopt);
            // Comes after the clearing above, so it is raised only for a user whom the server
            // still knows.
            if (identity.User() && isReturn) reconnected();
        });
    // Sent right behind the hello without waiting for the welcome. The listeners keep their ids
    // from one connection to the next.
    for (const auto& [id, listener] : listeners) Attach(id, listener.path);
    SendSave();
}

Task<BackendUser> BackendClient::SignInAnonymously() {
    return SignIn({wire::SignInKind::Anonymous});
}

Task<BackendUser> BackendClient::SignInWithCustomToken(const std::string& token) {
    return SignIn({wire::SignInKind::CustomToken, token});
}

Task<BackendUser> BackendClient::SignInWithSocialToken(const std::string& token) {
    return SignIn({wire::SignInKind::Social, token});
}

Task<BackendUser> BackendClient::SignInWithApple(const std::string& token, const std::string& rawNonce) {
    return SignIn({wire::SignInKind::Apple, token, rawNonce});
}

Task<BackendUser> BackendClient::SignIn(const wire::SignIn& request) {
    base::Promise<BackendUser> promise;
    // Remembers the count of sign-outs at the time of asking. If it was 2 and SignOut has made it
    // 3 by the time a user arrives, the task is cancelled and nobody is signed in.
    const auto finish = [this, promise, signOutsBefore = signOuts](const Task<BackendUser>& user) {
        if (!user.Succeeded()) return promise.Fail(user.Error());
        if (signOuts != signOutsBefore) return promise.Cancel();
        // The waiting save was made for the former user and must not go out in the new one's
        // session.
        unconfirmedSave.reset();
        identity.SetUser(user.Result());
        promise.Complete(user.Result());
    };
    ReadAs<BackendUser>(link.Request(request)).Then(this, finish);
    return promise.GetTask();
}

void BackendClient::ReturnTo(const BackendUser& formerUser) {
    // As in SignIn, a save of the user being left must not follow into this session. The user is
    // switched at once, without waiting for an answer.
    unconfirmedSave.reset();
    identity.SetUser(formerUser);
    link.Tell(wire::SignIn{wire::SignInKind::Resume, formerUser.session});
}

void BackendClient::SignOut() {
    ++signOuts;
    // Forgotten here, so Greet will not attach them again and a late change finds no callback.
    listeners.clear();
    unconfirmedSave.reset();
    identity.SetUser(std::nullopt);
    // The answer is not awaited: on this device the sign-out has already happened.
    link.Request(wire::op::SIGN_OUT);
}

Task<Json> BackendClient::Read(const std::string& path) {
    return link.Request(wire::op::READ, {{"path", path}});
}

Task<> BackendClient::Write(const std::string& path, Json value) {
    return ReadAs<base::Nothing>(
        link.Request(wire::op::WRITE, {{"path", path}, {"value", std::move(value)}}));
}

Task<> BackendClient::RemoveAs(const BackendUser& formerUser, const std::string& path) {
    // A write without a value is the removal. It names the former user's session because someone
    // else may be signed in by now.
    return ReadAs<base::Nothing>(link.Request(wire::op::WRITE, {{"path", path}, {"as", formerUser.session}}));
}

void BackendClient::Mirror(const std::string& path, Json value) {
    // There is one slot, whatever the path: a newer save takes the place of one still waiting.
    // Each gets its own pointer, by which SendSave tells them apart.
    unconfirmedSave = std::make_shared<Save>(Save{path, std::move(value)});
    SendSave();
}

void BackendClient::SendSave() {
    // Any attempt ends the pending wait. With the link down the save just stays, and Greet sends
    // it on the next connection.
    resendAt.reset();
    if (!unconfirmedSave || !link.IsUp()) return;
    Write(unconfirmedSave->path, unconfirmedSave->value)
        .Then(this, [this, save = unconfirmedSave](const Task<>& written) {
            if (!written.Succeeded()) {
                // A busy server took nothing. The save goes again a while later, unless a newer one or a new
                // connection has carried it by then.
                if (written.Error() == wire::BUSY && unconfirmedSave == save)
                    resendAt = clock.SteadySeconds() + SECONDS_BEFORE_RESENDING;
                return base::LogWarning("The save was not mirrored: {}", written.Error());
            }
            // If Mirror stored save B while A was on its way, the pointers differ, so the answer
            // for A leaves B waiting.
            if (unconfirmedSave == save) unconfirmedSave.reset();
        });
}

void BackendClient::Update() {
    // A refusal at second 100 sets 105, and the first Update from then on sends the save again.
    if (resendAt && clock.SteadySeconds() >= *resendAt) SendSave();
}

Backend::ListenerId BackendClient::Listen(const base::Tracked* owner, const std::string& path,
                                          ValueCallback changed) {
    // Ids start at 1 and are not used twice by this client, so a late change cannot reach a newer
    // listener.
    const ListenerId id = ++lastListener;
    listeners[id] = {owner->GetLifetime(), path, std::move(changed)};
    if (link.IsUp()) Attach(id, path);
    return id;
}

void BackendClient::Attach(ListenerId id, const std::string& path) {
    // A refusal is only logged. The listener stays in the map and is tried again on the next
    // connection.
    link.Request(wire::op::LISTEN, {{"path", path}, {"listener", id}})
        .Then([path](const Task<Json>& attached) {
            if (!attached.Succeeded()) base::LogWarning("Cannot listen to {}: {}", path, attached.Error());
        });
}

void BackendClient::StopListening(ListenerId listener) {
    if (listeners.erase(listener) > 0) link.Tell(wire::op::UNLISTEN, {{"listener", listener}});
}

void BackendClient::OnNotice(const wire::Frame& notice) {
    if (notice.op == wire::op::PUSH) {
        const std::optional<PushMessage> message = PushIn(notice.body);
        if (!message) return;
        if (!pushReceived.HasListeners()) KeepUnheard(*message);
        pushReceived(*message);
    } else if (notice.op == wire::op::CHANGED) {
        const auto found = listeners.find(static_cast<ListenerId>(base::IntMember(notice.body, "listener")));
        // The listener was stopped while the notice was on its way.
        if (found == listeners.end()) return;
        // An owner that has gone is noticed only here, at the next change, and the server is then
        // told to stop.
        if (!*found->second.owner) return StopListening(found->first);
        // A copy, because the callback may stop its own listener.
        const ValueCallback changed = found->second.changed;
        changed(base::Member(notice.body, "value"));
    }
}

void BackendClient::KeepUnheard(const PushMessage& message) {
    const auto type = message.find("msgType");
    const std::string kind = type == message.end() ? "" : type->second;
    // A full store still takes a newer push of a kind it holds; with 16 kinds waiting, only a 17th
    // is dropped. Pushes without a "msgType" share the empty kind.
    if (unheardPushes.size() >= MOST_UNHEARD_PUSHES && !unheardPushes.contains(kind)) {
        return base::LogWarning("Dropped an unheard push: {} kinds wait already", unheardPushes.size());
    }
    unheardPushes[kind] = message;
}

Task<Json> BackendClient::Call(std::string_view name, Json payload) {
    return link.Request(name, std::move(payload));
}

Task<std::string> BackendClient::PostForm(std::string_view name, const wire::Form& form) {
    // The device comes with the token, as it does on the socket: the token alone is no proof.
    const wire::WebCredentials credentials = {
        .bearer = identity.User() ? identity.User()->session : "",
        .deviceId = identity.DeviceId(),
        .deviceSecret = identity.DeviceSecret(),
    };
    return link.CallWeb(fmt::format("{}{}", wire::FORMS_PATH, name), form, credentials);
}

Task<std::string> BackendClient::Fetch(std::string_view address) {
    // Passes no credentials, unlike PostForm, since the address is the caller's choice.
    return link.CallWeb(address, std::nullopt);
}

}  // namespace services
