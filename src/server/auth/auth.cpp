// Turns a connection into a device, and a device into a user: the greeting, the four ways to sign in,
// and the requests of the stand-in accounts.

#include "base/strings.h"
#include "server/auth/accounts.h"
#include "server/auth/users.h"
#include "server/modules.h"

namespace server {
namespace {

using base::Json;

constexpr size_t LONGEST_DEVICE_ID = 64;
constexpr size_t SHORTEST_DEVICE_SECRET = 32;
constexpr double TICKET_SECONDS = 60;
/// A password takes a twentieth of a second to check, during which nobody else is served.
constexpr double PASSWORD_BURST = 40;
constexpr double PASSWORDS_PER_SECOND = 2;

// A connection first greets with its device. LogIn then checks a password and CreateToken vouches
// for the device's guest; both answer with a token, which SignIn exchanges for a user. Become is
// the one place that changes a session's user. Tickets live in memory and end with their
// connection, while sessions and social tokens are in the database and outlast it.
class Auth final : public Module {
public:
    explicit Auth(Hub& hub) : Module(hub), users(hub), accounts(hub) {
        // The tables must exist before a handler or command can query them.
        users.CreateTables();
        accounts.CreateTables();

        hub.OnRequest(Access::Anyone, this, &Auth::Greet);
        hub.OnRequest(Access::Anyone, this, &Auth::SignIn);
        hub.OnRequest(wire::op::SIGN_OUT, Access::Anyone, std::bind_front(&Auth::SignOut, this));
        hub.OnRequest("createToken", Access::Anyone, std::bind_front(&Auth::CreateToken, this));
        hub.OnRequest("facebookLogout", Access::User, std::bind_front(&Auth::LogOutOtherDevice, this));
        // A ticket that was never redeemed would otherwise stay in the map after its connection is
        // gone.
        hub.disconnected.Add(this, [this](Session& session) { tickets.erase(session.id); });

        hub.OnRequest(Access::Anyone, this, &Auth::ListAccounts);
        hub.OnRequest(Access::Anyone, this, &Auth::FindAccount);
        hub.OnRequest(Access::Anyone, this, &Auth::LogIn);
        hub.OnRequest(Access::Anyone, this, &Auth::CredentialState);
        hub.OnRequest(wire::op::SOCIAL_LOG_OUT, Access::Anyone, std::bind_front(&Auth::LogOut, this));
        hub.OnRequest(wire::op::SOCIAL_FRIENDS, Access::Anyone, std::bind_front(&Auth::Friends, this));
        hub.OnCommand("revoke-apple", {"NAME", "sign that Apple account out at its next start",
                                       std::bind_front(&Auth::RevokeApple, this)});
    }

private:
    /// A custom token or an Apple identity token: good for one sign-in, soon, on the connection that got it.
    struct Ticket {
        wire::SignInKind kind;
        std::string digest;
        // Sent by the client at login. RedeemTicket compares it with the digest of the raw nonce
        // shown at sign-in; custom tokens leave it empty.
        std::string hashedNonce;
        std::string uid;
        // In the hub's steady seconds, to be compared only with SteadySeconds and not with Now.
        double expiry;
    };

    // Works once for each connection, so a connection cannot change its device later. The session
    // is filled only after the checks, and a refused greeting leaves it ungreeted.
    wire::Welcome Greet(Session& caller, const wire::Hello& hello) {
        Require(caller.deviceId.empty(), "already greeted");
        Require(base::IsPlainKey(hello.deviceId) && hello.deviceId.size() <= LONGEST_DEVICE_ID &&
                    hello.deviceSecret.size() >= SHORTEST_DEVICE_SECRET,
                "malformed device");
        caller.deviceId = hello.deviceId;
        caller.deviceProof = DigestOf(hello.deviceSecret);
        caller.pushToken = wire::PushTokenFor(hello.deviceSecret);
        // A token that finds no account does not fail the greeting; the caller merely holds no
        // social account, and the Welcome says so.
        if (const auto account = accounts.WithToken(hello.socialToken)) caller.heldSocialId = account->id;
        // A stolen token is worth nothing without the secret of the device that it was issued to.
        if (!hello.session.empty() && users.ClaimDevice(caller.deviceId, caller.deviceProof)) {
            // A session that cannot be resumed is no error either: the caller stays signed out and
            // can still send SignIn.
            if (const auto user = users.WithSession(hello.session, caller.deviceId)) Become(caller, *user);
        }
        return {caller.IsSignedIn(), !caller.heldSocialId.empty()};
    }

    /// Any player can read a device's id, so it counts only together with the secret first shown with it.
    void RequireOwnDevice(const Session& caller) {
        // The test for an empty id comes first because ClaimDevice records an id it has not seen,
        // and a connection that never greeted has none to record.
        Require(!caller.deviceId.empty() && users.ClaimDevice(caller.deviceId, caller.deviceProof),
                "that device belongs to another installation");
        Require(!hub.IsBanned(caller.deviceId), "banned");
    }

    // The login is built from the device id, so the same device gets the same guest each time.
    // This only issues a ticket; the caller becomes the guest when SignIn redeems it.
    Json CreateToken(Session& caller, const Json& payload) {
        Require(base::TextMember(payload, "text") == caller.deviceId, "that is not this device");
        RequireOwnDevice(caller);
        const User guest = users.FindOrCreate("device:" + caller.deviceId);
        return {{"token", IssueTicket(caller, wire::SignInKind::CustomToken, guest, "")}};
    }

    // Tickets are keyed by connection, so a new one replaces any that the connection had not yet
    // used. Only the digest is kept, and the plain token goes back to the caller.
    std::string IssueTicket(const Session& to, wire::SignInKind kind, const User& user,
                            std::string hashedNonce) {
        const std::string token = NewToken();
        tickets[to.id] = {kind, DigestOf(token), hashedNonce, user.uid, hub.SteadySeconds() + TICKET_SECONDS};
        return token;
    }

    User RedeemTicket(const Session& caller, const wire::SignIn& request) {
        // Extracting removes the ticket before it is checked, so a failed attempt uses it up as
        // well. The node handle then owns the ticket, which keeps the reference below valid.
        const auto found = tickets.extract(caller.id);
        Require(!found.empty(), "invalid token");
        const Ticket& ticket = found.mapped();
        // One message covers every mismatch, so the answer does not tell which test failed. A
        // ticket issued at second 100 is still good at 160 and refused after that. The nonce
        // counts for Apple tickets only.
        Require(
            ticket.kind == request.kind && ticket.digest == DigestOf(request.token) &&
                hub.SteadySeconds() <= ticket.expiry &&
                (ticket.kind != wire::SignInKind::Apple || ticket.hashedNonce == DigestOf(request.rawNonce)),
            "invalid token");
        return *users.Find(ticket.uid);
    }

    // Finds the user behind a request without changing the session. Resume looks up a stored
    // session, Social a stored account token, and the remaining kinds need a ticket from this
    // connection.
    User Identify(const Session& caller, const wire::SignIn& request) {
        // A fresh random token in the login means that each anonymous sign-in makes a new user.
        if (request.kind == wire::SignInKind::Anonymous) return users.FindOrCreate("anonymous:" + NewToken());
        if (request.kind == wire::SignInKind::Resume) {
            const std::optional<User> former = users.WithSession(request.token, caller.deviceId);
            Require(former.has_value(), "invalid token");
            return *former;
        }
        if (request.kind != wire::SignInKind::Social) return RedeemTicket(caller, request);
        const std::optional<wire::Account> account = accounts.WithToken(request.token);
        Require(account.has_value(), "invalid token");
        // Keyed by the account's id and not its name. The details matter only the first time;
        // later sign-ins find the user already stored.
        return users.FindOrCreate("social:" + account->id,
                                  {"", account->id, account->name, Accounts::EmailOf(*account)});
    }

    // The device must be proved before Identify, because WithSession relies on its caller for
    // that. Resume keeps the token it came with; the other kinds open a session, which replaces an
    // earlier one of that user on that device.
    wire::User SignIn(Session& caller, const wire::SignIn& request) {
        RequireOwnDevice(caller);
        const User user = Identify(caller, request);
        const std::string token = request.kind == wire::SignInKind::Resume
                                      ? request.token
                                      : users.OpenSession(user.uid, caller.deviceId);
        Become(caller, user);
        return {user.uid, user.displayName, user.email, token};
    }

    Json SignOut(Session& caller, const Json&) {
        // Has to come before Become, which clears the uid that this call needs. The held social
        // account stays, since LogOut is what drops it.
        users.CloseSessions(caller.uid, caller.deviceId);
        Become(caller, {});
        return {};
    }

    // The hub dismisses the session while it still bears its former user and admits it once it
    // bears the new one, so the ids must change between the two calls. A default User signs the
    // session out.
    void Become(Session& session, const User& user) {
        hub.Dismiss(session);
        session.uid = user.uid;
        session.userSocialId = user.socialId;
        hub.Admit(session);
    }

    Json LogOutOtherDevice(Session& caller, const Json& payload) {
        const std::string socialId = base::TextMember(payload, "fbId");
        // Without the test for empty, a request with an empty id would match a caller who has no
        // social account.
        Require(!socialId.empty() && socialId == caller.userSocialId,
                "that is not the caller's social account");
        std::vector<Session*> others = hub.SessionsAt(base::TextMember(payload, "text"));
        // Leaves only the same user's sessions on the named device, and never the caller's own, so
        // nobody can log out another user this way.
        std::erase_if(others,
                      [&](const Session* other) { return other == &caller || other->uid != caller.uid; });
        hub.Push(others, {{"msgType", "facebook-logout"}, {"fbId", socialId}});
        return Json::object();
    }

    std::vector<wire::Account> ListAccounts(Session&, const wire::ListAccounts& request) {
        return accounts.List(request.provider);
    }

    wire::Account FindAccount(Session&, const wire::FindAccount& request) {
        const std::optional<wire::Account> account = accounts.Find(request.id);
        Require(account.has_value(), "no such account");
        return *account;
    }

    // Proves an account but does not sign a user in: the token it returns must still be passed to
    // SignIn.
    wire::AccountLogin LogIn(Session& caller, const wire::LogIn& request) {
        Require(request.provider == wire::Provider::Social || request.provider == wire::Provider::Apple,
                "no such provider");
        // Taken before the password is looked at, so failed attempts use up the allowance too.
        Require(passwordChecks.Take(hub.SteadySeconds()), "Too many attempts. Try again in a moment.");
        RequireOwnDevice(caller);
        wire::AccountLogin login;
        login.account = request.create ? accounts.Create(request.provider, request.name, request.password)
                                       : accounts.Verify(request.provider, request.name, request.password);
        const wire::Account& account = login.account;
        // Must be read before the next line sets Authorized, or no login would ever count as the
        // first. After revoke-apple the next login counts as a first one again.
        login.isFirst = accounts.StateOf(account.id) != wire::CredentialState::Authorized;
        accounts.SetState(account.id, wire::CredentialState::Authorized);

        if (request.provider == wire::Provider::Social) {
            // A social token is stored and stays good until it is replaced or revoked, whereas the
            // Apple branch gives a ticket that lasts 60 seconds.
            login.token = accounts.IssueToken(account.id, caller.deviceId);
            caller.heldSocialId = account.id;
        } else {
            // The user is created already at login, because a ticket has to name a uid.
            const User user =
                users.FindOrCreate("apple:" + account.id, {"", "", account.name, Accounts::EmailOf(account)});
            login.token = IssueTicket(caller, wire::SignInKind::Apple, user, request.hashedNonce);
        }
        return login;
    }

    Json LogOut(Session& caller, const Json&) {
        // std::exchange clears the held account and passes on its former id in one step. The
        // signed-in user is not touched.
        accounts.RevokeToken(std::exchange(caller.heldSocialId, {}), caller.deviceId);
        return {};
    }

    // Depends on the social account held by the device, not on the signed-in user, so it also
    // works before sign-in.
    Json Friends(Session& caller, const Json&) {
        Require(!caller.heldSocialId.empty(), "not logged in");
        return {{"data", base::ToJson(accounts.FriendsOf(caller.heldSocialId))}};
    }

    wire::CredentialState CredentialState(Session&, const wire::AskCredentialState& request) {
        return accounts.StateOf(request.id);
    }

    // Changes only the stored state and closes no session. The game learns of it when it asks for
    // the credential state, and a later LogIn sets the state back to Authorized.
    std::string RevokeApple(Arguments arguments) {
        const std::optional<wire::Account> account = accounts.Named(wire::Provider::Apple, arguments[0]);
        Require(account.has_value(), "no Apple account has that name");
        accounts.SetState(account->id, wire::CredentialState::Revoked);
        return "revoked " + account->name;
    }

    Users users;
    Accounts accounts;
    std::map<wire::ConnectionId, Ticket> tickets;
    // One allowance shared by all callers, since it is checking a password that holds up the
    // server, whoever asks.
    RateLimit passwordChecks{PASSWORD_BURST, PASSWORDS_PER_SECOND};
};

}  // namespace

std::unique_ptr<Module> MakeAuth(Hub& hub) {
    return std::make_unique<Auth>(hub);
}

}  // namespace server
