// The card catalogue in use, its upgrade tables, the rooms and the franchise teams; and every random draw
// of a card. A look-up or draw that finds nothing gives null.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/records/data/cards.h"
#include "game/records/data/kit_bag.h"
#include "game/records/data/opponent_teams.h"
#include "game/records/data/store_card_data.h"
#include "game/records/fwd.h"

namespace game {

class CardBankManager : public Component {
public:
    static constexpr int FIRST_SQUAD_SIZE = 15;
    using FirstSquad = std::array<PlayerCard*, FIRST_SQUAD_SIZE>;
    using CardIds = std::vector<std::string>;

    static inline Ref<CardBankManager> Instance;

    /// Takes that catalogue, and the built-in list in place of an empty one. Pointers to cards end here.
    void CardBankStart(const AllDataPack& source);
    /// Sets the starter bat, helmet and jersey aside, so that no draw gives them, and builds the franchises.
    void SetUpInitialItems();
    void PopulateIplDatas();

    PlayerCard* PlayerCardWithId(const std::string& id);
    PlayerCard* OppoCardWithName(const std::string& name);
    const BatCard* BatCardWithId(const std::string& id) const;
    const HelmetCard* HelmetCardWithId(const std::string& id) const;
    const JerseyCard* JerseyCardWithId(const std::string& id) const;
    std::vector<PlayerCard*> GetCardByGrade(CardLevel grade);
    static PlayerCardType PlayerTypeOfPlayerCard(const PlayerCard& card) { return RoleOf(card); }

    /// A card of that kind, to be cast to it or looked up again by its id.
    Card* CardWithCardLevel(CardType cardType, CardLevel cardLevel, CardOwnership cardOwnership,
                            const CardIds& skipped = {});
    /// A batsman or bowler whom the user does not own, for the result page's deals.
    PlayerCard* CardWithCardLevelResultPage(CardType cardType, CardLevel cardLevel, bool isBatsmen,
                                            const CardIds& skipped = {});
    /// True when the card may be drawn: no live starter pack holds it back.
    static bool isInStarterPackCardNotAvailable(const std::string& cardID);
    /// Batsmen, all-rounders, keeper and bowlers, two of them Rare and of that country; then four reserves.
    FirstSquad PickStartingEleven(const std::string& userCountry);

    PlayerCardPack myPlayerCardPack;
    BatCardPack myBatCardPack;
    JerseyCardPack myJerseyCardPack;
    HelmetCardPack myHelmetCardPack;
    /// Their ids are empty until SetUpInitialItems.
    BatCard initialBatCard;
    HelmetCard initialHelmetCard;
    JerseyCard initialJerseyCard;
    UnlockCardConfig playerUpgradeConfig, batUpgradeConfig, jerseyUpgradeConfig, helmetUpgradeConfig;
    AllRoomsData allRoomsData;

    std::vector<Iplteam> allIplTeams;
    /// Each franchise's catalogue cards, by team name.
    std::map<std::string, std::vector<PlayerCard*>> IPL_TeamBasedPlayerDatas;

    // Chosen by the league screens and the matchmaking. The elevens are copies: their captain, keeper and
    // level may be changed without touching the catalogue.
    Iplteam IPL_PlayerSelectedTeam;
    std::vector<PlayerCard> IPL_playerSelectedPlayers;
    Iplteam IPL_AITeamSelected;
    std::vector<PlayerCard> IPL_AISelectedPlayers;
    IplTeamFromOpponent IPL_TeamToSendAndReceive;

private:
    void OnCreate() override;
};

}  // namespace game
