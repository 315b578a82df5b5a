// Bakes assets/data into data/, which the game reads, and seed/, from which a new server starts.
#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <optional>

#include "bake/common/baker.h"
#include "bake/common/svg.h"
#include "bake/data/content.h"
#include "base/strings.h"
#include "game/records/data/qrvn_encrypt.h"
#include "game/records/data/store_packs.h"
#include "game/records/data/xml_encryption.h"

namespace bake {
namespace {

using namespace game;

// Writes the JSON documents, and the catalogue in two more forms: wrapped with a version for the
// seed, and sealed for the game.
void BakeJson(const Sources& sources, const AllDataPack& catalogue, const std::filesystem::path& output) {
    const auto write = [&](const char* name, const auto& record) {
        WriteIfChanged(output / name, base::ToJsonText(record));
    };
    // Made once, because the store, the daily rewards and the server's seed are all written from
    // it.
    const StoreCardData store = StoreConfiguration(sources);
    write("data/catalogue.json", catalogue);
    write("data/upgrades.json", Upgrades(sources));
    write("data/computer_teams.json", ComputerTeams(sources, catalogue.myPlayerCardPack));
    write("data/franchises.json", Franchises(sources, catalogue.myPlayerCardPack));
    write("data/kit_bags.json", KitBags(sources));
    write("data/store.json", store);
    write("data/daily_rewards.json", DailyRewardCheatData{store.dailyRewardValues});
    write("data/store_packs.json", sources.Document<StoreDataCreator>("store_packs.json"));
    write("data/card_prices.json", sources.Document<CashForCardData>("card_prices.json"));
    write("seed/StoreData.json", store);

    const std::string text = base::ToJsonText(catalogue);
    // Doubled braces are how fmt writes single ones. The catalogue is JSON already and goes in as
    // it stands, so version 7 gives {"version":7,"allDataPack":...}.
    WriteIfChanged(
        output / "seed/InitCardData.json",
        fmt::format(R"({{"version":{},"allDataPack":{}}})", sources.Setting("catalogue_version"), text));
    WriteIfChanged(output / "data/catalogue.kvr", QrvnEncrypt::Seal(text, QrvnEncrypt::CATALOGUE_SEPARATOR,
                                                                    sources.Setting("envelope_password")));
}

void BakeXml(const Sources& sources, const PlayerCardPack& players, const std::filesystem::path& output) {
    // Each XML document is sealed with the password from the settings before it is written. If
    // sealing yields no result, value throws and the file is left alone.
    const auto write = [&](const char* name, const pugi::xml_document& document) {
        WriteIfChanged(output / "data" / name,
                       XmlEncryption::Seal(document, sources.Setting("xml_data_password")).value());
    };
    // Wraps the lists of teams in one "groups" element, in the order of the types given.
    const auto groups = [&](const std::vector<std::string>& types) {
        pugi::xml_document document;
        AppendTeamLists(document.append_child("groups"), sources, players, types);
        return document;
    };
    write("kvrteams_20Nov2019", groups({"ODI", "TEST", "PLC", "PPL", "BSL", "APL", "COF", "DXI", "STREET",
                                        "SCHOOL", "CLUB", "STATE", "U19", "TEAMA"}));
    write("challenge_teams", groups({"ODI"}));
    write("career_teams",
          groups({"STREET", "SCHOOL", "CLUB", "U19", "STATE", "BSL", "PPL", "PLC", "TEAMA", "ODI"}));

    // This list hangs from the document itself, with no "groups" element around it as in the
    // others.
    pugi::xml_document auction;
    AppendTeamLists(auction, sources, players, {"PLC"});
    write("PLC_AFTER_AUCTION_TEAMS", auction);
    write("batting_conseq_kvr2_v170a", ShotConsequences(sources));
}

/// A national side's flag: a country's, by its code, or a drawing of ours; nothing for a side without one.
std::optional<std::string> NationFlag(const Folders& folders, const std::map<std::string, std::string>& flags,
                                      const std::string& team) {
    constexpr const char* COUNTRY_FLAGS = "/usr/share/iso-flags-svg/country-4x3";
    // A team that is not in the table is no error: the caller draws its flag from the template.
    const auto flag = flags.find(team);
    if (flag == flags.end()) return std::nullopt;
    // A value such as "flags/x" is read from data/flags/x.svg in the source folder, and a code
    // such as "in" from in.svg among the installed country flags.
    const std::filesystem::path drawing =
        flag->second.starts_with("flags/") ? folders.source / "data" / (flag->second + ".svg")
                                           : std::filesystem::path(COUNTRY_FLAGS) / (flag->second + ".svg");
    // A flag that is listed but has no drawing stops the bake and does not fall back to the
    // template.
    if (!std::filesystem::exists(drawing))
        throw std::runtime_error("no flag " + drawing.string() + " for " + team);
    return ReadFile(drawing);
}

void BakeFlags(const Sources& sources, const Folders& folders) {
    constexpr int WIDTH = 128, HEIGHT = 96;
    const std::string drawing = ReadFile(folders.source / "data/team_flag.svg");
    std::map<std::string, std::string> flags;
    for (const Row& nation : sources.Table("nation_flags.txt")) flags[nation.at("id")] = nation.at("flag");
    std::vector<Job> jobs;
    for (const Row& team : sources.Table("teams.txt")) {
        // Looked up here and not inside the job, so a missing drawing is reported before any
        // rendering starts.
        const std::optional<std::string> nation = NationFlag(folders, flags, team.at("id"));
        // The team and its flag are copied, because the jobs run only after this loop has ended.
        // What is held by reference outlives them, as RunInParallel returns only when its workers
        // are done.
        jobs.push_back([&, team, nation] {
            const std::string flag = RenderSvg(nation ? *nation : FillTemplate(drawing, team), WIDTH, HEIGHT);
            // The flag is rendered once and written for each type of the team: the type "ODI" puts
            // it in sprites/teamtypes/odi.
            for (const std::string& type : Words(team.at("types"))) {
                WriteIfChanged(
                    folders.output / "sprites/teamtypes" / base::ToLower(type) / (team.at("id") + ".png"),
                    flag);
            }
        });
    }
    RunInParallel(jobs);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    // The catalogue is made first, because the teams in both the JSON and the XML documents look
    // up their players in it. An exception from any step ends the bake, and bake::Main reports it.
    return bake::Main(argc, argv, [](const bake::Folders& folders) {
        const bake::Sources sources(folders.source);
        const game::AllDataPack catalogue = bake::Catalogue(sources);
        bake::BakeJson(sources, catalogue, folders.output);
        bake::BakeXml(sources, catalogue.myPlayerCardPack, folders.output);
        bake::BakeFlags(sources, folders);
    });
}
