// The server's clock and who is signed in, as the sign-in chain keeps them above the player's state. The
// economy's timers and the phone's services read them here.
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/ref.h"
#include "game/records/fwd.h"

namespace game {

/// BackendManager2 implements it.
class SignedInAccount {
public:
    /// What the user id is while nobody is signed in.
    static constexpr const char* NO_USER = "NULL";

    /// UTC by the server, moving on in whole seconds of real time.
    virtual DateTime ServerNow() const = 0;
    virtual std::string UserId() const = 0;

protected:
    ~SignedInAccount() = default;
};

/// Once the sign-in chain's manager has been created.
inline Ref<SignedInAccount> signedInAccount;

/// The server's clock; the device's own until there is a sign-in chain.
DateTime ServerDateTime();
/// NO_USER until there is a sign-in chain and somebody is signed in.
std::string SignedInUserId();

}  // namespace game
