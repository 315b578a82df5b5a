// The users, the devices they came from, and their sign-ins.
// Secrets and tokens are kept only as digests; they are long and random, so a fast hash will do.
#pragma once

#include <optional>
#include <string>

#include "server/hub.h"

namespace server {

struct User {
    std::string uid;
    /// Empty unless the user signs in with a social account.
    std::string socialId;
    std::string displayName;
    std::string email;
};

std::string NewToken();
std::string DigestOf(std::string_view secret);

class Users {
public:
    explicit Users(Hub& hub) : sql(hub.sql) {}
    /// On a connection of another thread's.
    explicit Users(Sql& sql) : sql(sql) {}
    void CreateTables();

    std::optional<User> Find(const std::string& uid);
    /// The same `login`, such as "device:<id>", always gives the same user; `details` fill in a new one.
    User FindOrCreate(const std::string& login, User details = {});

    /// The first secret shown with a device id owns it. False when this is another.
    bool ClaimDevice(const std::string& deviceId, const std::string& proof);

    /// Returns the token that resumes it.
    std::string OpenSession(const std::string& uid, const std::string& deviceId);
    /// A session resumes only on the device that opened it; the caller must have proved that device.
    std::optional<User> WithSession(const std::string& token, const std::string& deviceId);
    /// The same for a caller that shows the device's secret with its token, as a web call does.
    std::optional<User> WithSessionProved(const std::string& token, const std::string& deviceId,
                                          const std::string& deviceSecret);
    void CloseSessions(const std::string& uid, const std::string& deviceId);

private:
    Sql& sql;
};

}  // namespace server
