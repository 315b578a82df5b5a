/*
 * Builds a computer opponent around the user's own look. DrawComputerProfile draws flag, kit and
 * trophies first, then lets a borrowed identity, the first match or the early matches override
 * parts of them, so the order of its steps decides which value survives. Kit is chosen by its
 * place in the id lists, near the user's own place. The other two public functions serve opponents
 * whose jersey is already given: one dresses a franchise side, the other finds a different jersey
 * in a catalogue.
 */
#include "game/live/online/opponent/computer_profile.h"

#include "base/strings.h"
#include "game/live/online/opponent/computer_names.h"
#include "game/records/fwd.h"
#include "game/records/online/dice.h"

namespace game {
namespace {

constexpr std::array FLAGS{"IN", "AU", "PK", "LK", "UK", "NZ", "ZA", "US", "BD"};
constexpr std::array EARLY_MATCH_FLAGS{"IN", "AU", "PK", "UK", "US"};
constexpr int LAST_EARLY_MATCH = 10;
constexpr const char* FIRST_OPPONENT_NAME = "Max";

constexpr IntRange FIRST_OPPONENT_AVATARS{4, 8};
constexpr IntRange PLAIN_AVATARS{1, 3};
constexpr IntRange USUAL_AVATARS{1, 6};
constexpr IntRange RARE_AVATARS{22, 41};
constexpr IntRange CAPTAIN_IDS{1, 49};

struct Rival {
    const char* flag;
    // The shares in a country's row add up to 100; a smaller sum would let some rolls fall through
    // to the fallback.
    int percent;
};

/// Whom each country's players most like to beat.
constexpr std::pair<std::string_view, std::array<Rival, 7>> RIVALS[] = {
    {"IN", {{{"PK", 20}, {"AU", 20}, {"ZA", 15}, {"UK", 15}, {"BD", 10}, {"LK", 15}, {"TT", 5}}}},
    {"PK", {{{"IN", 20}, {"AU", 15}, {"ZA", 10}, {"UK", 20}, {"BD", 15}, {"LK", 15}, {"TT", 5}}}},
    {"AU", {{{"UK", 20}, {"NZ", 20}, {"ZA", 20}, {"IN", 15}, {"BD", 5}, {"LK", 15}, {"TT", 5}}}},
    {"UK", {{{"AU", 20}, {"NZ", 20}, {"ZA", 20}, {"IN", 15}, {"BD", 5}, {"LK", 15}, {"TT", 5}}}},
    {"NZ", {{{"AU", 20}, {"UK", 20}, {"ZA", 20}, {"IN", 15}, {"BD", 5}, {"LK", 15}, {"TT", 5}}}},
    {"BD", {{{"IN", 20}, {"AU", 20}, {"PK", 20}, {"ZA", 15}, {"UK", 5}, {"LK", 15}, {"TT", 5}}}},
};

std::string RivalOr(const std::string& userFlag, const std::string& fallback) {
    int roll = RandomInt(0, 100);
    for (const auto& [country, rivals] : RIVALS) {
        if (country != userFlag) continue;
        for (const Rival& rival : rivals) {
            // Each share is taken off the roll until it drops below zero. For "IN", a roll of 45
            // goes to 25, then 5, then -10, which picks "ZA". A flag without a row gets the
            // fallback.
            if ((roll -= rival.percent) < 0) return rival.flag;
        }
    }
    return fallback;
}

std::string DrawFlag(const std::string& userFlag, const std::optional<BorrowedIdentity>& live) {
    std::string flag = Chance(20) ? userFlag : Random().Pick(FLAGS);
    if (live) {
        flag = live->flag;
    } else if (Chance(50)) {
        flag = RivalOr(userFlag, flag);
    }
    const bool isCommon = std::ranges::count(FLAGS, flag) > 0;
    // A flag outside FLAGS, such as "TT" or one from a live player, has an even chance of being
    // swapped for a rival's. If the user's flag has no row in RIVALS, it stays.
    return !isCommon && Chance(50) ? RivalOr(userFlag, flag) : flag;
}

/// -1 for an id that is not listed.
int PlaceOf(const std::string& id, std::span<const char* const> ids) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

const char* DrawJersey(const std::string& userJersey) {
    constexpr int COUNT = JERSEY_IDS.size();
    constexpr IntRange STARTERS{0, 4};
    const int own = PlaceOf(userJersey, JERSEY_IDS);
    if (own == 0) return JERSEY_IDS[Between(1, 4)];
    if (own == COUNT - 1) return JERSEY_IDS[Between(own - 5, own - 1)];

    int place = Between(own - 5, own + 2);
    // This comes before the check against `own`, because a starter jersey can be the user's own.
    // From place 2, a draw of -1 may turn into 2, which the next line moves to 3, 4 or 5.
    if (place < 0) place = STARTERS.Draw();
    if (place == own) place = Between(own + 1, own + 3);
    return JERSEY_IDS[place < COUNT ? place : STARTERS.Draw()];
}

const char* DrawBat(const std::string& userBat) {
    constexpr int LAST = BAT_IDS.size() - 1;
    const int own = PlaceOf(userBat, BAT_IDS);
    if (own == 0) return BAT_IDS[Between(1, 4)];
    if (own == LAST) return BAT_IDS[Between(own - 5, own - 1)];

    const int place = Between(own - 3, own + 2);
    // A listed bat is never matched: here `own` is neither first nor last, so one step up stays in
    // the list, and clamping to either end cannot land on it. An unlisted bat counts as place -1
    // and gets place 0 or 1.
    return BAT_IDS[std::clamp(place == own ? place + 1 : place, 0, LAST)];
}

void DrawHelmetTrophiesAndCaptain(OpponentProfile& opponent, int userTrophies) {
    opponent.helmet = Random().Pick(HELMET_IDS);
    // A user with 5 trophies meets someone with 0 to 14, as the lower bound stops at zero.
    opponent.trophies = Between(std::max(0, userTrophies - 8), userTrophies + 9);
    opponent.captainId = std::to_string(CAPTAIN_IDS.Draw());
}

int getProfilePicID(const std::string& alreadyShown) {
    std::vector<int> avatars(RARE_AVATARS.high - RARE_AVATARS.low + 1);
    std::iota(avatars.begin(), avatars.end(), RARE_AVATARS.low);
    // The slashes match the layout of `alreadyShown`, so that 22 is not found inside a name such
    // as "GUEST_223311".
    return PickFresh(avatars,
                     [&](int avatar) { return Contains(alreadyShown, fmt::format("/{}/", avatar)); });
}

/// A newcomer would notice the same face twice.
void ResetAIDataFor1st12Matches(ComputerProfile& profile, const std::string& alreadyShown) {
    profile.opponent.flag = Random().Pick(EARLY_MATCH_FLAGS);
    // The flag must be drawn first, since it selects the list of names.
    profile.opponent.name = getAINameNonRepeatative(profile.opponent.flag, alreadyShown);
    profile.pictureId = Chance(50) ? getProfilePicID(alreadyShown) : PLAIN_AVATARS.Draw();
}

}  // namespace

ComputerProfile DrawComputerProfile(const UserLook& user, std::optional<BorrowedIdentity> live) {
    // Clearing `live` here, before anything reads it, keeps flag, name and picture consistent: all
    // are borrowed or none is.
    if (user.isFirstTimeMatch || user.totalMatches < 1) live.reset();

    ComputerProfile profile;
    OpponentProfile& opponent = profile.opponent;
    opponent.flag = DrawFlag(user.flag, live);
    opponent.jersey = DrawJersey(user.jersey);
    opponent.bat = DrawBat(user.bat);
    DrawHelmetTrophiesAndCaptain(opponent, user.trophies);
    opponent.name = live ? live->nickname : DrawComputerName(opponent.flag);

    // At zero matches none of the later branches applies, so this name, flag and picture are the
    // ones that go on to MakeSafe.
    if (user.isFirstTimeMatch) {
        opponent.name = FIRST_OPPONENT_NAME;
        opponent.flag = user.flag;
        profile.pictureId = opponent.avatarId = FIRST_OPPONENT_AVATARS.Draw();
    }

    const bool isEarlyMatch = user.totalMatches >= 1 && user.totalMatches <= LAST_EARLY_MATCH;
    if (live) {
        profile.pictureId = ComputerProfile::BORROWED_PICTURE;
    } else if (isEarlyMatch) {
        ResetAIDataFor1st12Matches(profile, user.alreadyShown);
    } else if (user.totalMatches > LAST_EARLY_MATCH && Chance(90)) {
        profile.pictureId = USUAL_AVATARS.Draw();
    }

    opponent.MakeSafe();
    // Built after MakeSafe, so the entry holds the name as that call left it. An opponent "Asha"
    // with avatar 25 is remembered as "Asha/25/;".
    if (live || isEarlyMatch) profile.shownEntry = fmt::format("{}/{}/;", opponent.name, profile.pictureId);
    return profile;
}

void DressForFranchise(OpponentProfile& opponent, const std::string& jersey, int userTrophies) {
    opponent.jersey = jersey;
    opponent.bat = Random().Pick(BAT_IDS);
    DrawHelmetTrophiesAndCaptain(opponent, userTrophies);
}

std::string SetNewTextureForOpponent(const std::string& jersey, std::span<const JerseyCard> catalogue) {
    constexpr int PLAINER_JERSEYS = 7;
    // Besides leaving the jersey alone for a short catalogue, this keeps both the draw from the
    // first seven and worn[2] within bounds.
    if (std::ssize(catalogue) < PLAINER_JERSEYS) return jersey;
    const auto worn = std::ranges::find(catalogue, jersey, &JerseyCard::jersey_texture_id);
    if (worn == catalogue.end()) return catalogue[RandomInt(0, PLAINER_JERSEYS)].jersey_texture_id;
    return (worn == catalogue.begin() ? worn[2] : worn[-1]).jersey_texture_id;
}

}  // namespace game
