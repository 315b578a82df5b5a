// The envelope round everything that crosses the socket, and the messages of sign-in and the database.
// docs/server.md tells the same story in words.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/record.h"

namespace wire {

/// A request has `op` and an `id`; its answer has that `id` and no `op`; a notice has `op` and no `id`.
struct Frame {
    int64_t id = 0;
    std::string op;
    base::Json body;
    std::string error;
    /// The body as text already, in place of `body`.
    std::string bodyText;
};

std::string Encode(const Frame& frame);
std::optional<Frame> Decode(std::string_view text);
/// The id and the op of a frame laid out as Encode lays it out, without reading its body; nullopt for other
/// text.
std::optional<Frame> DecodeHead(std::string_view text);
/// The whole of a frame whose head was read first, or nullopt when it says another id or op than its head
/// did, as a sender may by naming them again after the body: what was decided by the head must hold for the
/// whole.
std::optional<Frame> DecodeWhole(std::string_view text, const Frame& head);

/// The text that base::ToJsonText gives, written straight out instead of by way of a Json.
std::string WriteRecordText(base::record::WriteDocument write);

template <class T>
std::string RecordText(const T& value) {
    return WriteRecordText([&](base::record::Writer& out) { base::record::Write(out, value); });
}

/// Requests whose body is no record. A callable's `op` is simply its name.
namespace op {
/// Answered after everything that was sent before it, in either direction.
constexpr std::string_view SYNC = "sync";
/// Answered in the turn that it comes, ahead of answers that still wait for the disk: the time there and
/// back, and nothing else.
constexpr std::string_view PING = "ping";
/// {path} -> the value, or null.
constexpr std::string_view READ = "db.read";
/// {path, value, as}. `as` is another sign-in of the caller's, to act as that user for this one write.
constexpr std::string_view WRITE = "db.write";
/// {path, listener}
constexpr std::string_view LISTEN = "db.listen";
/// {listener}
constexpr std::string_view UNLISTEN = "db.unlisten";
/// Notice: {listener, value}
constexpr std::string_view CHANGED = "db.changed";
/// Notice: a PushMessage.
constexpr std::string_view PUSH = "push";
constexpr std::string_view SIGN_OUT = "auth.signOut";
constexpr std::string_view SOCIAL_LOG_OUT = "accounts.logOut";
/// -> {data: [{id, name}]}
constexpr std::string_view SOCIAL_FRIENDS = "accounts.friends";
}  // namespace op

/// The error that a server past what it can carry answers a write with. It took nothing, so the write may be
/// sent again.
constexpr std::string_view BUSY = "busy";

/// HTTP paths: a form endpoint is this and its name.
constexpr std::string_view FORMS_PATH = "/functions/";
constexpr std::string_view COUNTRY_PATH = "/country";
constexpr std::string_view PROBE_PATH = "/probe";

using PushMessage = std::map<std::string, std::string>;

/// A device's address for pushes. Anyone may know it; only the secret's holder receives on it.
std::string PushTokenFor(std::string_view deviceSecret);

/// The first request of a connection.
struct Hello {
    static constexpr std::string_view OP = "hello";
    std::string deviceId;
    std::string deviceSecret;
    std::string session;
    std::string socialToken;
    RECORD(Hello, deviceId, deviceSecret, session, socialToken)
};

/// Which of the tokens in the Hello still hold.
struct Welcome {
    bool signedIn = false;
    bool socialLoggedIn = false;
    RECORD(Welcome, signedIn, socialLoggedIn)
};

/// `Resume` goes back to an earlier sign-in, by its session.
enum class SignInKind { Anonymous, CustomToken, Social, Apple, Resume };

/// Answered with a User.
struct SignIn {
    static constexpr std::string_view OP = "auth.signIn";
    SignInKind kind = SignInKind::Anonymous;
    std::string token;
    std::string rawNonce;
    RECORD(SignIn, kind, token, rawNonce)
};

struct User {
    std::string uid;
    std::string displayName;
    std::string email;
    /// The secret that resumes this sign-in, and the bearer token of form posts.
    std::string session;
    RECORD(User, uid, displayName, email, session)
};

enum class Provider { Social, Apple };

struct Account {
    std::string id;
    std::string name;
    /// The number of a built-in avatar.
    int picture = 1;
    RECORD(Account, id, name, picture)
};

/// Answered with a list of Account.
struct ListAccounts {
    static constexpr std::string_view OP = "accounts.list";
    Provider provider = Provider::Social;
    RECORD(ListAccounts, provider)
};

/// Answered with an Account.
struct FindAccount {
    static constexpr std::string_view OP = "accounts.find";
    std::string id;
    RECORD(FindAccount, id)
};

/// Answered with an AccountLogin.
struct LogIn {
    static constexpr std::string_view OP = "accounts.logIn";
    Provider provider = Provider::Social;
    std::string name;
    std::string password;
    bool create = false;
    /// Apple only: the token is good for the sign-in that shows the nonce behind this hash.
    std::string hashedNonce;
    RECORD(LogIn, provider, name, password, create, hashedNonce)
};

struct AccountLogin {
    Account account;
    std::string token;
    bool isFirst = false;
    RECORD(AccountLogin, account, token, isFirst)
};

enum class CredentialState { NotFound, Authorized, Revoked };

/// Answered with a CredentialState.
struct AskCredentialState {
    static constexpr std::string_view OP = "accounts.credentialState";
    std::string id;
    RECORD(AskCredentialState, id)
};

}  // namespace wire
