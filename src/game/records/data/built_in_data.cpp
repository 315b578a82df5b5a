/*
 * Loads the documents baked into the app and hands them out as typed, read-only data. Each typed
 * accessor goes through `ReadOnce`, which parses on first use and returns the same object from
 * then on. `Text` reads the raw file again on each call, and so does the enveloped catalogue.
 */
#include "game/records/data/built_in_data.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/host/settings.h"
#include "game/records/data/cards.h"
#include "game/records/data/kit_bag.h"
#include "game/records/data/opponent_teams.h"
#include "game/records/data/store_card_data.h"
#include "game/records/data/store_packs.h"

namespace game::BuiltIn {
namespace {

// The cache belongs to the document type, not to the name, so each name needs a type of its own. A
// second name with the same type would get the first one's content.
template <class Document>
const Document& ReadOnce(std::string_view name) {
    static const Document document = [&] {
        std::optional<Document> read = base::FromJsonText<Document>(Text(name));
        if (!read) base::ReportFault(fmt::format("the built-in document {} is missing or malformed", name));
        // The empty document is cached too, so a failed read is reported once and not retried.
        return std::move(read).value_or(Document{});
    }();
    return document;
}

}  // namespace

std::string Text(std::string_view name) {
    return base::ReadFile(base::AssetsFolder() / "data" / name).value_or("");
}

std::string EnvelopedCatalogue() {
    return Text("catalogue.kvr");
}
float CatalogueVersion() {
    // A version that is not a number counts as 0.
    return base::ParseFloat(engine::Settings::Get("catalogue_version")).value_or(0);
}

const AllDataPack& Catalogue() {
    return ReadOnce<AllDataPack>("catalogue.json");
}
const UpgradeTables& Upgrades() {
    return ReadOnce<UpgradeTables>("upgrades.json");
}
const KitBagList& KitBags() {
    return ReadOnce<KitBagList>("kit_bags.json");
}
const OppoTeamData& ComputerTeams() {
    return ReadOnce<OppoTeamData>("computer_teams.json");
}
const IplTeamData& FranchiseTeams() {
    return ReadOnce<IplTeamData>("franchises.json");
}
const StoreCardData& StoreConfiguration() {
    return ReadOnce<StoreCardData>("store.json");
}
const StoreDataCreator& StorePacks() {
    return ReadOnce<StoreDataCreator>("store_packs.json");
}
const CashForCardData& CardPrices() {
    return ReadOnce<CashForCardData>("card_prices.json");
}
const DailyRewardCheatData& DailyRewards() {
    return ReadOnce<DailyRewardCheatData>("daily_rewards.json");
}

}  // namespace game::BuiltIn
