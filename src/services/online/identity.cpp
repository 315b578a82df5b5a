/*
 * Loads the device id, its root secret and the logins of each server from one JSON file, or makes
 * a new identity if there is no usable one. The constructor copies out one server's logins; each
 * setter changes that copy and writes the whole file again, with the other servers' logins kept.
 */
#include "services/online/identity.h"

#include "base/crypto.h"
#include "base/log.h"
#include "base/strings.h"

namespace services {
namespace {

constexpr const char* FILE_NAME = "identity.json";
constexpr const char* DAMAGED_FILE_NAME = "identity.damaged";
constexpr size_t DEVICE_ID_LENGTH = 32;
constexpr size_t SECRET_LENGTH = 48;

}  // namespace

Identity::Identity(const base::Path& profile, std::string serverName)
    : file(profile / FILE_NAME), server(std::move(serverName)) {
    const std::optional<std::string> text = base::ReadFile(file);
    if (text) stored = base::FromJsonText<Stored>(*text).value_or(Stored());

    // Text that does not parse has become an empty record, so it ends here too.
    if (!base::IsPlainKey(stored.deviceId) || stored.secret.empty()) {
        if (text) {
            // It is the only key to the guest's online copy, so someone may yet want to mend it by hand.
            base::LogWarning("{} is damaged; this device starts with a new identity", file.string());
            base::WriteFile(profile / DAMAGED_FILE_NAME, *text, base::FileAccess::OwnerOnly);
        }
        stored = {base::SecureRandomId(DEVICE_ID_LENGTH), base::SecureRandomId(SECRET_LENGTH)};
        Save();
    }
    logins = stored.servers[server];
    // The same root and server name give the same secret on every start; another name gives
    // another secret.
    deviceSecret = base::ToHex(base::HmacSha256(stored.secret, server));
}

void Identity::SetUser(std::optional<wire::User> user) {
    logins.user = std::move(user);
    Save();
}

void Identity::SetSocial(std::optional<AccessToken> token) {
    logins.social = std::move(token);
    Save();
}

void Identity::Save() {
    stored.servers[server] = logins;
    base::WriteFile(file, base::ToJsonText(stored), base::FileAccess::OwnerOnly);
}

}  // namespace services
