// From the compact tables that people edit to the documents that the game and the server read.
#pragma once

#include <pugixml.hpp>

#include "bake/data/sources.h"
#include "game/records/data/kit_bag.h"
#include "game/records/data/opponent_teams.h"
#include "game/records/data/store_card_data.h"

namespace bake {

// cards.cpp
game::AllDataPack Catalogue(const Sources& sources);
game::UpgradeTables Upgrades(const Sources& sources);
game::OppoTeamData ComputerTeams(const Sources& sources, const game::PlayerCardPack& players);
game::IplTeamData Franchises(const Sources& sources, const game::PlayerCardPack& players);

// economy.cpp
game::KitBagList KitBags(const Sources& sources);
game::StoreCardData StoreConfiguration(const Sources& sources);

// xml_documents.cpp
/// The `teams` elements of those team types, in that order.
void AppendTeamLists(pugi::xml_node parent, const Sources& sources, const game::PlayerCardPack& players,
                     const std::vector<std::string>& types);
pugi::xml_document ShotConsequences(const Sources& sources);

}  // namespace bake
