// Which offer, if any, greets the player on the home page.
// Newcomers meet the combo and the starter pack; old hands see more kit bags and cards, and less of anything
// once they have had an offer in this run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Offers go by name: "Combo_2", a kit id, a card's id, or this.
inline constexpr const char* STARTER_PACK_OFFER = "StarterPack";

struct OfferSituation {
    int matchesPlayed = 0;
    bool hasChosenBefore = false;
    std::optional<std::string> combo = {};
    /// The card deals that the user does not own.
    std::vector<std::string> cardIds = {};
    /// The kit bags that are reduced.
    std::vector<std::string> kitIds = {};
    bool hasStarterPack = false;

    bool HasCandidate() const { return combo || !cardIds.empty() || !kitIds.empty(); }
};

/// The situation must have a candidate.
std::optional<std::string> ChooseHomeOffer(const OfferSituation& situation);

}  // namespace game
