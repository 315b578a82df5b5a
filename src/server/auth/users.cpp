/*
 * Stores users, devices and sessions, and makes the random tokens that the sign-in code hands out.
 * FindOrCreate maps a login to a user, ClaimDevice ties a device id to its first proof, and
 * OpenSession gives a token that WithSession later resolves on the same device. Tokens are stored
 * as digests, so a lookup hashes the token again. CreateTables has to run first.
 */
#include "server/auth/users.h"

#include "base/crypto.h"

namespace server {
namespace {

constexpr size_t UID_LENGTH = 28;
constexpr size_t TOKEN_LENGTH = 48;

std::string NewUid() {
    std::string uid;
    // The game takes an id that starts so for a computer player's.
    do uid = base::SecureRandomId(UID_LENGTH);
    while (uid.starts_with("bot"));
    return uid;
}

}  // namespace

std::string NewToken() {
    return base::SecureRandomId(TOKEN_LENGTH);
}

// No salt goes in, so the same secret always gives the same digest; finding a row by its token
// depends on that.
std::string DigestOf(std::string_view secret) {
    return base::ToHex(base::Sha256(secret));
}

void Users::CreateTables() {
    sql.Run(
        "CREATE TABLE IF NOT EXISTS users (uid TEXT PRIMARY KEY, login TEXT UNIQUE NOT NULL, "
        "social_id TEXT NOT NULL, name TEXT NOT NULL, email TEXT NOT NULL)");
    sql.Run("CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, proof TEXT NOT NULL)");
    sql.Run(
        "CREATE TABLE IF NOT EXISTS sessions (digest TEXT PRIMARY KEY, uid TEXT NOT NULL, "
        "device TEXT NOT NULL, UNIQUE (uid, device))");
}

std::optional<User> Users::Find(const std::string& uid) {
    const auto row = sql.First("SELECT social_id, name, email FROM users WHERE uid = ?", {uid});
    if (!row) return std::nullopt;
    return User{uid, row->Text(0), row->Text(1), row->Text(2)};
}

// An existing user is returned as stored, even if `details` now carry another name or email. A uid
// set in `details` is overwritten.
User Users::FindOrCreate(const std::string& login, User details) {
    if (const auto row = sql.First("SELECT uid FROM users WHERE login = ?", {login})) {
        return *Find(row->Text(0));
    }
    details.uid = NewUid();
    sql.Run("INSERT INTO users VALUES (?, ?, ?, ?, ?)",
            {details.uid, login, details.socialId, details.displayName, details.email});
    return details;
}

// The insert does nothing for a known id, so the select gives the proof that came first. If A
// claims an id and B tries it later, B gets false and A still gets true.
bool Users::ClaimDevice(const std::string& deviceId, const std::string& proof) {
    sql.Run("INSERT OR IGNORE INTO devices VALUES (?, ?)", {deviceId, proof});
    return base::SecretsEqual(sql.First("SELECT proof FROM devices WHERE id = ?", {deviceId})->Text(0),
                              proof);
}

std::string Users::OpenSession(const std::string& uid, const std::string& deviceId) {
    const std::string token = NewToken();
    // The table is unique on user and device, so this drops the session that the pair had before.
    sql.Run("REPLACE INTO sessions VALUES (?, ?, ?)", {DigestOf(token), uid, deviceId});
    return token;
}

std::optional<User> Users::WithSession(const std::string& token, const std::string& deviceId) {
    const auto row =
        sql.First("SELECT uid FROM sessions WHERE digest = ? AND device = ?", {DigestOf(token), deviceId});
    return row ? Find(row->Text(0)) : std::nullopt;
}

std::optional<User> Users::WithSessionProved(const std::string& token, const std::string& deviceId,
                                             const std::string& deviceSecret) {
    if (token.empty() || deviceId.empty() || deviceSecret.empty()) return std::nullopt;
    // Only a device that is known already: a web call never claims one.
    const auto device = sql.First("SELECT proof FROM devices WHERE id = ?", {deviceId});
    // Takes the plain secret and hashes it here, whereas ClaimDevice expects the digest.
    if (!device || !base::SecretsEqual(device->Text(0), DigestOf(deviceSecret))) return std::nullopt;
    return WithSession(token, deviceId);
}

// The user's sessions on other devices stay open.
void Users::CloseSessions(const std::string& uid, const std::string& deviceId) {
    sql.Run("DELETE FROM sessions WHERE uid = ? AND device = ?", {uid, deviceId});
}

}  // namespace server
