// The names that a computer opponent goes by, for each flag, from "tables/opponent_names".
// A blacklist in the preferences can remember the names given out, so that none comes twice.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace game {

struct NameTables {
    using ByFlag = base::OrderedMap<std::string, std::vector<std::string>>;

    /// Given names; an entry with a blank is a full name already.
    ByFlag _AINames;
    ByFlag _AI_SurNames;
    /// Full names for a player's early matches.
    ByFlag _AINames_New;
    RECORD(NameTables, _AINames, _AI_SurNames, _AINames_New)
};

const NameTables& ComputerNames();

/// "GUEST_" and six digits, as a real guest is called.
std::string GuestName();

/// Mostly a name of that country; a guest's for a flag that has no list.
std::string DrawComputerName(const std::string& flag);

/// An early-match name that `alreadyShown` does not contain, for as long as there is one.
std::string getAINameNonRepeatative(const std::string& flagID, const std::string& alreadyShown);

/// A given name that is not yet on the blacklist, which it then joins; a guest's when none is left.
std::string GetUnusedAIName(const std::string& flagName);
void ClearBlackListedNames();

}  // namespace game
