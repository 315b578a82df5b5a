// What the matchmaking scene leaves in the preferences for the match, beside the opponent's profile.
#pragma once

#include <string>

namespace game {

struct RoomInfo;

/// The room's master draws these and sends them to both devices.
struct MatchConditions {
    std::string stadium = "4";
    int pitch = 1;
    int matchTime = 1;

    static MatchConditions Draw();
    /// Whatever is out of range takes its default.
    MatchConditions Checked() const;
    void Store() const;
};

bool IsLeagueMode();
/// Else against the computer.
bool IsAgainstHuman();
bool IsFriendMatch();

/// The franchise's in league mode, else that of the jersey card he wears.
std::string UserJerseyId();

/// The fee, the prizes and the overs of the room that the user is about to play in.
void StoreRoomTerms();
const RoomInfo& CurrentRoom();

int EntryFee();
void PayEntryFee();

/// The public branch of the save: its others never leave the device. Empty without a save.
std::string PublicSquadText();

}  // namespace game
