/*
 * Answers each question from its arguments alone, apart from the random draw of a room id.
 */
#include "game/screens/shell/menu_rules.h"

#include <map>

#include "base/random.h"

namespace game {

// Due at 3, 10, 20, 25, 30 and so on, but not at 15; a third claimed reward ends the invitations
// for good.
bool IsInviteDue(int totalMatches, int friendRewardsClaimed) {
    const bool milestone =
        totalMatches == 3 || totalMatches == 10 || (totalMatches >= 20 && totalMatches % 5 == 0);
    return milestone && friendRewardsClaimed <= 2;
}

bool IsNewPlayDay(std::string_view lastOnlineDate, DateTime now) {
    // Only calendar dates are compared, so 23:59 followed by 00:01 is a new day, while a stored
    // date in the future is not.
    return DateTime::Parse(lastOnlineDate).value_or(DateTime()).Date() < now.Date();
}

std::optional<UI_MESSAGE_TYPE> KitBagWarning(int emptySlots, bool noTimerRunning) {
    if (emptySlots == 0) return UI_MESSAGE_TYPE::KitBagsNotAvailable;
    if (emptySlots <= 2 && noTimerRunning) return UI_MESSAGE_TYPE::StartTimerForKitBag;
    return std::nullopt;
}

size_t RoomIdLength(bool leagueMode) {
    return leagueMode ? 5 : 6;
}

std::string DrawRoomId(bool leagueMode) {
    // Both ranges lie wholly within five or six digits, so the text has the length RoomIdLength
    // gives without padding.
    return std::to_string(leagueMode ? RandomInt(12324, 99998) : RandomInt(123245, 994585));
}

std::string TeamCodeForFlag(std::string_view flagId) {
    static const std::map<std::string_view, const char*> TEAMS = {
        {"TT", "WI"},  {"JM", "WI"},  {"AG", "WI"},  {"BB", "WI"}, {"DM", "WI"},
        {"GD", "WI"},  {"GY", "WI"},  {"LC", "WI"},  {"VC", "WI"}, {"KN", "WI"},
        {"GB", "ENG"}, {"UK", "ENG"}, {"AU", "AUS"}, {"NZ", "NZ"}, {"ZA", "RSA"},
    };
    // The lookup is case-sensitive, and any code outside the table, "gb" included, gets "IND".
    return TEAMS.contains(flagId) ? TEAMS.at(flagId) : "IND";
}

}  // namespace game
