// The store: six tabs that share one row of tiles. Choosing a tab builds its tiles anew.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

enum class StoreSection { Cards, KitBags, Cash, Coins, Tickets, Combos };

class StorePanelManager final : public Component {
public:
    using Section = StoreSection;

    void Show(Section newSection);
    /// Brings the card deals up to date, here and on the home page.
    void CardFilterSetUp();

private:
    void OnBind() override;
    void OnUpdate() override;

    void ShowWallet();
    void UpdateTicketUI();
    void BuildShelf();
    void BuildCards();
    void BuildKitBags();
    void BuildCash();
    void BuildCoins();
    void BuildTickets();
    void BuildCombos();

    template <class Tile>
    Ref<Tile> AddTile(const char* templateName);

    Bound<ToggleGroup> tabs{"tabs"};
    Bound<ScrollView> myScrollRect{"shelf"};
    Bound<Node> contentPanel{"tiles"}, templates{"templates"};
    Bound<Node> ticketCountPanel{"ticketCounts"}, _kitBagDescription{"kitBagNote"},
        _comboPackDescription{"noCombos"};
    Bound<Node> noDealsAvailableObj{"noDeals"}, cardsDealTimer{"dealTimer"};
    Bound<Text> cardsDealTimeText{"dealTimer/time"};
    Section section = Section::Cards;
};

}  // namespace game
