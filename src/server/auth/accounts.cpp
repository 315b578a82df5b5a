#include "server/auth/accounts.h"

#include "base/crypto.h"
#include "base/strings.h"
#include "server/auth/users.h"

namespace server {
namespace {

constexpr size_t ID_DIGITS = 16;
constexpr size_t SALT_LENGTH = 24;
constexpr size_t LONGEST_NAME = 20;
constexpr size_t SHORTEST_PASSWORD = 4;
constexpr size_t LONGEST_PASSWORD = 128;
constexpr int64_t LONGEST_LIST = 200;
/// The avatars that the game does not hand to guests.
constexpr int FIRST_PICTURE = 22;
constexpr int LAST_PICTURE = 46;

// Reads columns by position, so a query that feeds it must select id, name and picture in that
// order.
wire::Account AccountIn(const Sql::Row& row) {
    return {row.Text(0), row.Text(1), static_cast<int>(row.Number(2))};
}

std::optional<wire::Account> AccountIn(const std::optional<Sql::Row>& row) {
    return row ? std::optional(AccountIn(*row)) : std::nullopt;
}

// Each random byte gives one digit from 1 to 9, never 0: byte 0 gives '1', byte 8 gives '9' and
// byte 9 gives '1' again.
std::string NewAccountId() {
    std::string id;
    for (unsigned char byte : base::SecureRandomBytes(ID_DIGITS)) id += static_cast<char>('1' + byte % 9);
    return id;
}

// A name is short enough when cutting it to 20 characters changes nothing. The test takes an
// unsigned char because std::iscntrl is undefined for the negative values that a plain char can
// hold.
bool IsFitName(std::string_view name) {
    const auto isFit = [](unsigned char c) { return !std::iscntrl(c) && c != '<' && c != '>'; };
    return !name.empty() && base::FirstCharacters(name, LONGEST_NAME) == name &&
           std::ranges::all_of(name, isFit);
}

std::string Hash(const std::string& password, const std::string& salt) {
    return base::ToHex(base::HashPassword(password, salt));
}

}  // namespace

void Accounts::CreateTables() {
    // NOCASE governs both the UNIQUE constraint and the comparison in Named, so "Anna" and "anna"
    // are one name. The constraint covers the pair, so each provider may have its own Anna.
    hub.sql.Run(
        "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL COLLATE NOCASE, "
        "picture INTEGER NOT NULL, provider INTEGER NOT NULL, salt TEXT NOT NULL, hash TEXT NOT NULL, "
        "state INTEGER NOT NULL, UNIQUE (provider, name))");
    // The UNIQUE pair is what makes the REPLACE in IssueToken drop the former token of that
    // account on that device.
    hub.sql.Run(
        "CREATE TABLE IF NOT EXISTS account_tokens (digest TEXT PRIMARY KEY, account TEXT NOT NULL, "
        "device TEXT NOT NULL, UNIQUE (account, device))");
}

std::optional<wire::Account> Accounts::Find(const std::string& id) {
    return AccountIn(hub.sql.First("SELECT id, name, picture FROM accounts WHERE id = ?", {id}));
}

// Trims as Create does, so a name typed with spaces around it still finds its account.
std::optional<wire::Account> Accounts::Named(wire::Provider provider, const std::string& name) {
    return AccountIn(hub.sql.First("SELECT id, name, picture FROM accounts WHERE provider = ? AND name = ?",
                                   {static_cast<int64_t>(provider), std::string(base::Trim(name))}));
}

// Ordered by rowid, since the ids are random and say nothing about age.
std::vector<wire::Account> Accounts::List(wire::Provider provider) {
    std::vector<wire::Account> accounts;
    for (const Sql::Row& row :
         hub.sql.All("SELECT id, name, picture FROM accounts WHERE provider = ? ORDER BY rowid DESC LIMIT ?",
                     {static_cast<int64_t>(provider), LONGEST_LIST})) {
        accounts.push_back(AccountIn(row));
    }
    return accounts;
}

// The limit of List applies before the caller is taken out, so 200 accounts give 199 friends.
// AreFriends has no such limit and also accepts accounts too old for the list.
std::vector<wire::Account> Accounts::FriendsOf(const std::string& socialId) {
    std::vector<wire::Account> friends = List(wire::Provider::Social);
    std::erase_if(friends, [&](const wire::Account& account) { return account.id == socialId; });
    return friends;
}

// Counts the rows found: two different social accounts give 2. An unknown id leaves at most 1, and
// so does the same id twice, so nobody is their own friend.
bool Accounts::AreFriends(const std::string& socialId, const std::string& otherId) {
    return hub.sql
               .All("SELECT id FROM accounts WHERE provider = ? AND id IN (?, ?)",
                    {static_cast<int64_t>(wire::Provider::Social), socialId, otherId})
               .size() == 2;
}

std::string Accounts::EmailOf(const wire::Account& account) {
    return account.id + "@players.example";
}

wire::Account Accounts::Create(wire::Provider provider, const std::string& name,
                               const std::string& password) {
    const wire::Account account{NewAccountId(), std::string(base::Trim(name)),
                                hub.random.Int(FIRST_PICTURE, LAST_PICTURE + 1)};
    // Checks the trimmed name, the one that is stored, so a name of nothing but spaces is refused
    // as empty.
    Require(IsFitName(account.name), "Choose a name of 1 to 20 characters.");
    Require(password.size() >= SHORTEST_PASSWORD && password.size() <= LONGEST_PASSWORD,
            "Choose a password of 4 to 128 characters.");
    // Asked before the insert so that the player gets a readable refusal and not an error from the
    // UNIQUE constraint.
    Require(!Named(provider, name), "That name is taken.");
    const std::string salt = base::SecureRandomId(SALT_LENGTH);
    // The state starts as NotFound, which LogIn takes as the sign of a first login before it sets
    // Authorized.
    hub.sql.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?)",
                {account.id, account.name, account.picture, static_cast<int64_t>(provider), salt,
                 Hash(password, salt), static_cast<int64_t>(wire::CredentialState::NotFound)});
    return account;
}

wire::Account Accounts::Verify(wire::Provider provider, const std::string& name,
                               const std::string& password) {
    const std::optional<wire::Account> account = Named(provider, name);
    Require(account.has_value(), "No account has that name.");
    const Sql::Row stored = *hub.sql.First("SELECT salt, hash FROM accounts WHERE id = ?", {account->id});
    // The password is hashed again with the stored salt; a fresh salt would give a different hash
    // for the right password.
    Require(base::SecretsEqual(Hash(password, stored.Text(0)), stored.Text(1)), "Wrong password.");
    return *account;
}

// Only the digest is stored, so the returned token cannot be read back later. A new login on the
// same device ends the former token.
std::string Accounts::IssueToken(const std::string& id, const std::string& deviceId) {
    const std::string token = NewToken();
    hub.sql.Run("REPLACE INTO account_tokens VALUES (?, ?, ?)", {DigestOf(token), id, deviceId});
    return token;
}

std::optional<wire::Account> Accounts::WithToken(const std::string& token) {
    const auto row = hub.sql.First("SELECT account FROM account_tokens WHERE digest = ?", {DigestOf(token)});
    return row ? Find(row->Text(0)) : std::nullopt;
}

void Accounts::RevokeToken(const std::string& id, const std::string& deviceId) {
    hub.sql.Run("DELETE FROM account_tokens WHERE account = ? AND device = ?", {id, deviceId});
}

// NotFound has two meanings here: no such account, or one that was created but has not yet been
// authorized.
wire::CredentialState Accounts::StateOf(const std::string& id) {
    const auto row = hub.sql.First("SELECT state FROM accounts WHERE id = ?", {id});
    return row ? static_cast<wire::CredentialState>(row->Number(0)) : wire::CredentialState::NotFound;
}

// An unknown id matches no row, so the call then changes nothing and reports nothing.
void Accounts::SetState(const std::string& id, wire::CredentialState state) {
    hub.sql.Run("UPDATE accounts SET state = ? WHERE id = ?", {static_cast<int64_t>(state), id});
}

}  // namespace server
