/*
 * Draws names for computer opponents from tables that are loaded once and looked up by flag. Three
 * draws serve different needs: one joins a given name and a surname, one avoids names found in a
 * text from the caller, and one avoids names stored in the preferences. All three fall back on a
 * guest's name when the flag has no list.
 */
#include "game/live/online/opponent/computer_names.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "game/records/fwd.h"
#include "game/records/online/dice.h"

namespace game {
namespace {

constexpr const char* PREFS_BLNAMES = "PREFS_BLNAMES";

struct AINameData {
    std::string flagName;
    std::string aiName;
    RECORD(AINameData, flagName, aiName)
};

struct BlackListAINameData {
    std::vector<AINameData> usedAINames;
    RECORD(BlackListAINameData, usedAINames)
};

// `names` is a private copy, since used entries are struck from it. Flags and names are compared
// without regard to case, and a name used under one flag stays free under another.
std::string GetUnusedRandomNameFromArray(const std::string& flagName, std::vector<std::string> names,
                                         const BlackListAINameData& blackList) {
    for (const AINameData& used : blackList.usedAINames) {
        if (ToUpper(used.flagName) != ToUpper(flagName)) continue;
        std::erase_if(names, [&](const std::string& name) { return ToUpper(name) == ToUpper(used.aiName); });
    }
    return names.empty() ? GuestName() : Random().Pick(names);
}

}  // namespace

const NameTables& ComputerNames() {
    static const NameTables tables = [] {
        const auto read = FromJsonText<NameTables>(Resources::LoadText("tables/opponent_names").value_or(""));
        if (!read) ReportFault("tables/opponent_names is missing or malformed");
        // After a failed load the tables stay empty for the rest of the run, so each lookup misses
        // and opponents are called guests.
        return read.value_or(NameTables{});
    }();
    return tables;
}

std::string GuestName() {
    return fmt::format("GUEST_{}", Between(123123, 987788));
}

std::string DrawComputerName(const std::string& flag) {
    const std::vector<std::string>* givenNames = ComputerNames()._AINames.Find(flag);
    if (!givenNames || !Chance(90)) return GuestName();

    const std::string& first = Random().Pick(*givenNames);
    const std::vector<std::string>* surnames = ComputerNames()._AI_SurNames.Find(flag);
    // A name with a blank is complete already, and a flag without surnames leaves the given name
    // alone.
    if (Contains(first, " ") || !Chance(90) || !surnames) return first;
    return first + " " + Random().Pick(*surnames);
}

std::string getAINameNonRepeatative(const std::string& flagID, const std::string& alreadyShown) {
    const std::vector<std::string>* names = ComputerNames()._AINames_New.Find(flagID);
    if (!names) return GuestName();
    return PickFresh(*names, [&](const std::string& name) { return Contains(alreadyShown, name); });
}

std::string GetUnusedAIName(const std::string& flagName) {
    BlackListAINameData blackList = FromJsonText<BlackListAINameData>(Preferences::GetString(PREFS_BLNAMES))
                                        .value_or(BlackListAINameData{});
    const std::vector<std::string>* names = ComputerNames()._AINames.Find(flagName);
    const std::string name = names ? GetUnusedRandomNameFromArray(flagName, *names, blackList) : GuestName();
    // Guest names join the list too. The whole list is written back, so the next call sees this
    // name as used.
    blackList.usedAINames.push_back({flagName, name});
    Preferences::SetString(PREFS_BLNAMES, ToJsonText(blackList));
    return name;
}

void ClearBlackListedNames() {
    Preferences::SetString(PREFS_BLNAMES, "");
}

}  // namespace game
