/*
 * Builds the versus page and takes it down again. Show puts a stage with both sides behind the
 * page, fills in the venue and round, then lays out the best cards of each side; Hide destroys
 * that stage.
 */
#include "game/match/show/duel/duel_intro.h"

#include "engine/ui/layout.h"
#include "game/match/play/duel/duel_rules.h"
#include "game/match/show/ambience/stadium_manager.h"
#include "game/match/show/hud/match_up.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/store_card_data.h"

namespace game {
namespace {

void ShowTopFive(const std::vector<Ref<Node>>& tiles, const Team& team, bool isOpponent) {
    // A place may hold null instead of a player; its tile is hidden while place still moves on, so
    // later cards keep their own tiles.
    for (size_t place = 0; const Player* player : TopFive(team.players, isOpponent)) {
        const Ref<Node>& tile = tiles[place++];
        tile->SetActive(player != nullptr);
        if (player) ShowPlayerCard(*tile, *player);
    }
}

}  // namespace

REGISTER_CONTROLLER(DuelIntro);

void DuelIntro::Show(const Team& userTeam, const Team& opponentTeam) {
    // One below the page's own canvas, so that the cards are drawn over the stage.
    stage = VersusStage::Create(node->Require<Canvas>()->order - 1);
    stage->AddBackdrop(/*isSeeThrough=*/true);
    stage->Enter(VersusStage::Side::User);
    stage->Enter(VersusStage::Side::Opponent);
    ShowOccasion();
    ShowTopFive(userTop5Cards, userTeam, false);
    ShowTopFive(oppnTop5Cards, opponentTeam, true);
    SetActive(true);
}

void DuelIntro::ShowOccasion() {
    stadiumName->Set(VenueOfThisMatch());
    currentRound->SetActive(IsTournamentMatch());
    if (!IsTournamentMatch()) return;

    using enum E_EVENT_NAME;
    // Indexed by CurrentStage, so the order here must match the stages' values; it is reached only
    // in a tournament match.
    constexpr std::array STARTS{Tournament_GroupStageMatch_Start, Tournament_SemiFinalMatch_Start,
                                Tournament_FinalMatch_Start};
    currentRound->Set(game::NameOf(CurrentStage()));
    MyPluginManager::instance->SendEventData(STARTS[static_cast<size_t>(CurrentStage())]);
}

void DuelIntro::Hide() {
    if (stage) stage->node->Destroy();
    SetActive(false);
}

}  // namespace game
