// The ready-made elevens: the franchise teams of the league mode, and the computer's teams.
// Both name catalogue cards, the first by id and the second by name.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/record.h"
#include "game/records/data/cards.h"

namespace game {

struct IplPlayer {
    std::string Name;
    int id = 0;
    int Battingorder = 0;
    std::string Captain;
    std::string wicketkeeper;
    RECORD(IplPlayer, Name, id, Battingorder, Captain, wicketkeeper)

    /// Gives the card his duties and his place in this team.
    void ApplyTo(PlayerCard& card) const;
};

struct Iplteam {
    std::string teamname;
    std::string jerseyid;
    std::vector<IplPlayer> players;
    RECORD(Iplteam, teamname, jerseyid, players)
};

struct IplTeamData {
    std::vector<Iplteam> iplteams;
    RECORD(IplTeamData, iplteams)
};

/// A franchise eleven as it is sent to the opponent.
struct IplTeamFromOpponent {
    std::string teamName;
    std::string jerseyid;
    std::vector<PlayerCard> players;
    RECORD(IplTeamFromOpponent, teamName, jerseyid, players)
};

/// One player of the opponent's eleven.
struct OppoFinalTeam_KVRLive {
    std::string PlayerName;
    std::string PlayerLevel;

    static OppoFinalTeam_KVRLive FromText(const std::string& nameSlashLevel);
};

/// One computer team; each player is "name/level".
struct OppoTeam_KVRLive {
    std::string TeamType;
    std::string Player1, Player2, Player3, Player4, Player5, Player6, Player7, Player8, Player9, Player10,
        Player11;

    std::array<std::string, 11> Players() const {
        return {Player1, Player2, Player3, Player4,  Player5, Player6,
                Player7, Player8, Player9, Player10, Player11};
    }
    RECORD(OppoTeam_KVRLive, TeamType, Player1, Player2, Player3, Player4, Player5, Player6, Player7, Player8,
           Player9, Player10, Player11)
};

struct OppoTeamData {
    std::vector<OppoTeam_KVRLive> oppoteamdata;
    RECORD(OppoTeamData, oppoteamdata)
};

}  // namespace game
