/*
 * Turns what a peer's client or the server says about an opponent into values the match can work
 * with, then writes them to the preferences. OfPeer cleans the profile itself, but one filled in
 * any other way needs MakeSafe before Store, which writes the fields just as they stand. The flag
 * goes through KnownFlagOrGlobe, whose "GO" TeamLabelForFlag also takes as its sign that there is
 * no country to name.
 */
#include "game/match/play/duel/opponent_profile.h"

#include <map>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/online/player_properties.h"

namespace game {
namespace {

constexpr size_t LONGEST_NAME = 24;
constexpr size_t LONGEST_ID = 64;
constexpr int MOST_TROPHIES = 9'999'999;

// The list must not be empty, as an unknown id takes its first entry: a bat that is not in BAT_IDS
// becomes "ROOKIE".
void KeepListed(std::string& id, std::span<const char* const> known) {
    if (std::ranges::count(known, id) == 0) id = known.front();
}

// An id that is too long is dropped whole, because a shortened one would be a different id. 64
// characters pass, 65 do not.
void KeepPlain(std::string& id) {
    if (!IsPlainKey(id) || id.size() > LONGEST_ID) id.clear();
}

}  // namespace

std::string KnownFlagOrGlobe(const std::string& code) {
    // The code becomes part of a file name, so it is checked before the lookup is tried.
    return IsPlainKey(code) && Resources::Locate("UI/Flags/New/" + code, {".png"}) ? code : "GO";
}

std::string TeamLabelForFlag(const std::string& flag, const std::string& teamId) {
    static const std::map<std::string_view, const char*> NATIONS = {
        {"AF", "AFG"}, {"AU", "AUS"}, {"BD", "BAN"}, {"CA", "CAN"}, {"GB", "ENG"}, {"UK", "ENG"},
        {"IN", "IND"}, {"IE", "IRE"}, {"KE", "KEN"}, {"NL", "NED"}, {"NP", "NEP"}, {"NZ", "NZ"},
        {"PK", "PAK"}, {"HK", "HK"},  {"ZA", "RSA"}, {"LK", "SL"},  {"AE", "UAE"}, {"US", "USA"},
        {"ZW", "ZIM"}, {"TT", "WI"},  {"JM", "WI"},  {"AG", "WI"},  {"BB", "WI"},  {"DM", "WI"},
        {"GD", "WI"},  {"GY", "WI"},  {"LC", "WI"},  {"VC", "WI"},  {"KN", "WI"},
    };
    const std::string shown = KnownFlagOrGlobe(flag);
    if (shown == "GO") return teamId;
    const auto nation = NATIONS.find(shown);
    // "TT" gives "WI", while a code that has a picture but no row here is printed as it is.
    return nation == NATIONS.end() ? shown : nation->second;
}

OpponentProfile OpponentProfile::OfPeer(const services::RelayPlayer& peer) {
    OpponentProfile profile{
        .name = peer.Text(KVRLIVE_USERNAME),
        .flag = peer.Text(KVRLIVE_FLAG),
        .trophies = peer.Number(KVRLIVE_TROPHY),
        .jersey = peer.Text(KVRLIVE_JERSEY),
        .bat = peer.Text(KVRLIVE_BAT),
        .helmet = peer.Text(KVRLIVE_HELMET),
        .captainId = peer.Text(KVRLIVE_CAPTAIN),
        .avatarId = peer.Number(KVRLIVE_PROFILEPIC_ID),
        .facebookId = peer.Text(KVRLIVE_FACEBOOK_ID),
        .userId = peer.Text(KVRLIVE_USER_ID),
    };
    profile.MakeSafe();
    return profile;
}

void OpponentProfile::MakeSafe() {
    name = std::string(FirstCharacters(name, LONGEST_NAME));
    flag = KnownFlagOrGlobe(flag);
    trophies = std::clamp(trophies, 0, MOST_TROPHIES);
    // Kept as sent: a jersey that this game does not list makes a computer team stand in for his squad,
    // and the kit then falls back to the default.
    KeepPlain(jersey);
    KeepListed(bat, BAT_IDS);
    KeepListed(helmet, HELMET_IDS);
    KeepPlain(captainId);
    KeepPlain(facebookId);
    KeepPlain(userId);
    if (!IsAvatarId(avatarId)) avatarId = 0;
}

void OpponentProfile::Store() const {
    using namespace GameData;
    Preferences::SetString(MP_OPPO_NAME, name);
    Preferences::SetString(MP_OPPO_FLAG, flag);
    // Stored as text, unlike the avatar id below, so it has to be read back as a string.
    Preferences::SetString(MP_OPPO_TROPHY, std::to_string(trophies));
    Preferences::SetString(MP_OPPO_JERSEY, jersey);
    Preferences::SetString(MP_OPPO_BAT, bat);
    Preferences::SetString(MP_OPPO_HELMET, helmet);
    Preferences::SetString(MP_OPPO_CAPTAINID, captainId);
    Preferences::SetInt(MP_OPPO_PROFILEPIC_ID, avatarId);
    Preferences::SetString(MP_OPPO_FB_ID, facebookId);
    Preferences::SetString(MP_OPPO_BACKEND_USERID, userId);
}

}  // namespace game
