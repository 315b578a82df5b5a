/*
 * Rebuilds the list for one kind of equipment from the deck's pieces, the bank's catalogue and the
 * upgrade table of that kind. Owned pieces with enough copies go above, sorted by level. Owned
 * pieces still short of copies, and then cards not owned at all, go below. The panels are sized
 * last, from the number of tiles in each part.
 */
#include "game/screens/economy/other_cards_panel_ui_manager.h"

#include "engine/ui/layout.h"
#include "game/screens/economy/single_other_card_ui_manager.h"
#include "game/screens/shell/menu_shorthand.h"

namespace game {

using namespace menu;

REGISTER_CONTROLLER(OtherCardsPanelUiManager);

template <class Piece, class Kind>
void OtherCardsPanelUiManager::Show(std::deque<Piece>& owned, const std::vector<Kind>& catalogue,
                                    const UnlockCardConfig& table) {
    // Takes either an owned piece or a catalogue card; SetUpCard is chosen by the pointer's type.
    const auto addTile = [&](auto* card, Ref<Node> parent) {
        Clone(singleOtherCardTemplate, parent)->template Require<SingleOtherCardUiManager>()->SetUpCard(card);
    };
    ClearClones(singleOtherCardTemplate);
    lockedCardsParent->DestroyChildren();

    std::vector<Piece*> unlocked;
    for (Piece& piece : owned) {
        const CardProgress progress(piece.properties, table);
        // Being in the deck is not enough: a piece with 3 copies held of 5 needed goes below, one
        // with 5 of 5 above.
        progress.held >= progress.needed ? unlocked.push_back(&piece) : addTile(&piece, lockedCardsParent);
    }
    // Stable, so pieces of the same level keep the deck's order from one fill to the next.
    std::ranges::stable_sort(unlocked, {}, [](const Piece* piece) { return piece->properties.currentLevel; });
    for (Piece* piece : unlocked) addTile(piece, nullptr);

    for (const Kind& card : catalogue) {
        if (std::ranges::none_of(owned, [&](const Piece& piece) { return CardOf(piece).id == card.id; }))
            addTile(&card, lockedCardsParent);
    }
    // Counts the tiles themselves, so it has to come after both loops that add to the locked part.
    lockedHeading->SetActive(lockedCardsParent->ChildCount() > 0);

    const auto rows = [](size_t tiles) {
        // Rounds up: 9 tiles make (9 + 3) / 4 = 3 rows, and none make 0.
        return static_cast<int>((tiles + TILES_PER_ROW - 1) / TILES_PER_ROW);
    };
    const int upperRows = rows(unlocked.size()), lowerRows = rows(lockedCardsParent->ChildCount());
    const auto setHeight = [](Widget& panel, float height) {
        panel.placement.size[1] = {Length::Unit::Fixed, height};
    };
    setHeight(*myCardsPanel, float(upperRows) * ROW_HEIGHT + PANEL_MARGIN);
    setHeight(*lockedCardsPanel, float(lowerRows) * ROW_HEIGHT + PANEL_MARGIN);
    // With 5 tiles above and 9 below there are 2 and 3 rows: panels of 900 and 1300, and a content
    // height of 2200, their sum. CONTENT_MARGIN must stay twice PANEL_MARGIN for that to hold.
    setHeight(*mainContentPanel, float(upperRows + lowerRows) * ROW_HEIGHT + CONTENT_MARGIN);
    list->SetOffset(0);
}

void OtherCardsPanelUiManager::ShowBatCards() {
    Show(Deck().MyBatCards, Bank().myBatCardPack.batCards, Bank().batUpgradeConfig);
}
void OtherCardsPanelUiManager::ShowHelmetCards() {
    Show(Deck().MyHelmetCards, Bank().myHelmetCardPack.helmetCards, Bank().helmetUpgradeConfig);
}
void OtherCardsPanelUiManager::ShowJerseyCards() {
    Show(Deck().MyJerseyCards, Bank().myJerseyCardPack.jerseyCards, Bank().jerseyUpgradeConfig);
}

}  // namespace game
