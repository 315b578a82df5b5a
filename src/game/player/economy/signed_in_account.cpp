/*
 * Reads time and user id through signedInAccount, with the device's clock and NO_USER while that
 * is null.
 */
#include "game/player/economy/signed_in_account.h"

#include "base/clock.h"

namespace game {

DateTime ServerDateTime() {
    return signedInAccount ? signedInAccount->ServerNow() : WallClock().UtcNow();
}

std::string SignedInUserId() {
    return signedInAccount ? signedInAccount->UserId() : SignedInAccount::NO_USER;
}

}  // namespace game
