// The content that ships with the app, baked from assets/data.
// Each document is read once; one that is missing or malformed is a fault and reads as empty.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct AllDataPack;
struct CashForCardData;
struct DailyRewardCheatData;
struct IplTeamData;
struct KitBagList;
struct OppoTeamData;
struct StoreCardData;
struct StoreDataCreator;
struct UpgradeTables;

namespace BuiltIn {

const AllDataPack& Catalogue();
/// The same catalogue in the stored form of "adp.kvr", and its version.
std::string EnvelopedCatalogue();
float CatalogueVersion();

const UpgradeTables& Upgrades();
const KitBagList& KitBags();
const OppoTeamData& ComputerTeams();
const IplTeamData& FranchiseTeams();

/// What a new server starts from. A running game uses the server's copy, `UserDeckManager::storeCardData`.
const StoreCardData& StoreConfiguration();
const StoreDataCreator& StorePacks();
const CashForCardData& CardPrices();
const DailyRewardCheatData& DailyRewards();

/// Any baked document by name, as it is stored; empty when there is none.
std::string Text(std::string_view name);

}  // namespace BuiltIn
}  // namespace game
