/*
 * Turns the state of the player's deck into phone notifications, each with a fixed id and delay
 * held in a Reminder constant. The basic set covers rooms, the VIP bag, friends and upgrades, and
 * the default one is a single invitation in one of two wordings. Reminders that depend on a
 * condition which may have lapsed, friends and upgrades, are cancelled first and set again only if
 * it still holds.
 */
#include "game/screens/shell/menu_reminders.h"

#include "base/random.h"
#include "base/strings.h"
#include "game/player/economy/card_art.h"
#include "game/screens/shell/menu_shorthand.h"

namespace game {
namespace {

using namespace menu;

struct Reminder {
    int id;
    double delaySeconds;

    void Set(const std::string& title, const std::string& message) const {
        Plugins().ScheduleNotification(title, message, delaySeconds, id);
    }
    void Cancel() const { Plugins().CancelNotificationBasedOnID(id); }
};

// The delays come to 24 hours for the stadium, 36 for the VIP bag, 8 for friends and 6 for an
// upgrade; the call to play comes after 2000 seconds, a little over 33 minutes.
constexpr Reminder STADIUM{MyPluginManager::ROOM_NOTIFICATION_ID, 86400};
constexpr Reminder VIP_BAG{MyPluginManager::PLAYINGXI_NOTIFICATION_ID, 129600};
constexpr Reminder FRIENDS{MyPluginManager::FBLoggedIn_NOTIFICATION_ID, 28800};
constexpr Reminder UPGRADE{MyPluginManager::PLAYERUPGRADE_NOTIFICATION_ID, 21600};
constexpr Reminder PLAY{MyPluginManager::DEFAULT_NOTIFICATION_ID, 2000};

/// The highest in level, and of those the lowest in id.
const UserPlayerCard* BestUpgradableCard() {
    // The level is negated so that the smaller pair is the better card: level 5 with id 12 gives
    // (-5, 12), which beats both (-5, 20) and (-4, 3). Ids are compared as numbers, so "9" comes
    // before "10".
    const auto rank = [](const UserPlayerCard& card) {
        return std::pair(-card.properties.currentLevel, ParseInt(card.playerCard->id));
    };
    // Stays null when no card is ready; otherwise it points into the deck's own list, so it must
    // be used before that list changes.
    const UserPlayerCard* best = nullptr;
    for (const UserPlayerCard& card : Deck().MyPlayerCards) {
        if (!ProgressOf(card).IsReady()) continue;
        if (!best || rank(card) < rank(*best)) best = &card;
    }
    return best;
}

}  // namespace

void SetBasicNotifications() {
    const std::vector<int>& unlocked = Deck().userUnlockedRoomIndexList;
    const std::vector<RoomInfo>& rooms = Bank().allRoomsData.roomInfos;
    // Taking the maximum of an empty list is undefined, hence the -1, which the range check below
    // turns away. That check also drops an index the bank has no room for: with 0 and 2 unlocked,
    // three rooms give rooms[2], but two rooms give no reminder.
    const int newest = unlocked.empty() ? -1 : std::ranges::max(unlocked);
    if (newest >= 0 && newest < std::ssize(rooms)) {
        STADIUM.Set("Try new stadiums..!!", "Let's start a Multiplayer Match in  " + rooms[newest].roomName);
    }
    VIP_BAG.Set("Build your team..!!", "Build your Ultimate Team by unlocking VIP Kit bag.");

    // Cancelling comes before the test, so a player who has logged in since the last call is not
    // left with the old reminder.
    FRIENDS.Cancel();
    if (!FacebookController::isFBLoggedIn())
        FRIENDS.Set("Connect with friends..!!", "Login to Facebook to Play with your Friends.");

    UPGRADE.Cancel();
    if (const UserPlayerCard* card = BestUpgradableCard()) {
        UPGRADE.Set("Upgrade now..!!", card->playerCard->name + " is waiting to get Upgraded! Come on..");
    }
}

void SetDefaultNotification() {
    const std::string& name = Deck().NickName;
    // Both wordings go out under the same id, so a call leaves one invitation, not two.
    if (RandomInt(0, 10) > 4) {
        PLAY.Set("Start a match..!!", "Hey " + name + "! Come and start a match...");
    } else {
        PLAY.Set("Play with real players..!!", name + "! Let's find an Opponent for you..");
    }
}

}  // namespace game
