// Who the user is about to play, human or not. It reaches the match through the MP_OPPO_ preferences.
#pragma once

#include <array>
#include <string>

#include "services/relay.h"

namespace game {

/// From the plainest to the finest: a computer opponent's kit is drawn from near the user's place in these.
inline constexpr std::array JERSEY_IDS{"HCC",  "CTB", "MS",  "JMT", "MSC", "RCB",
                                       "NMBG", "ESS", "KKR", "PS",  "MI",  "CSK"};
inline constexpr std::array BAT_IDS{"ROOKIE",    "WHALE", "DCS",      "CM",        "S2",
                                    "SUPERNOVA", "DON",   "BULLSEYE", "RED DEVIL", "BEAT",
                                    "5G",        "EPIC",  "MASTER",   "SPARKS",    "LEGEND"};
inline constexpr std::array HELMET_IDS{"KVR_Armor", "KVR_Legacy", "KVR_Master_Class", "KVR_Pro_Guard",
                                       "KVR_Titanium"};

struct OpponentProfile {
    std::string name;
    std::string flag;
    int trophies = 0;
    std::string jersey;
    std::string bat;
    std::string helmet;
    /// The catalogue card whose looks his figure has.
    std::string captainId;
    int avatarId = 0;
    std::string facebookId;
    std::string userId;

    /// Whatever is missing, of the wrong type or unknown to this game takes a default.
    static OpponentProfile OfPeer(const services::RelayPlayer& peer);

    /// The same check, for a profile that came from the server.
    void MakeSafe();

    void Store() const;
};

/// The globe for a code that names no flag.
std::string KnownFlagOrGlobe(const std::string& code);

/// What a duel card prints beside a player's flag: his country's team code, or the flag's own letters where
/// the country fields no team. The match's team id, which only says which side he is on, is kept for the
/// globe.
std::string TeamLabelForFlag(const std::string& flag, const std::string& teamId);

}  // namespace game
