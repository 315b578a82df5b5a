/*
 * Fills one side of the matchmaking screen from a profile, a team name and a tally of cards that
 * the caller builds beforehand with ElevenSummary::Add.
 */
#include "game/screens/online/lobby/match_side_view.h"

#include "engine/ui/layout.h"
#include "game/records/data/team.h"

namespace game {

REGISTER_CONTROLLER(MatchSideView);

void ElevenSummary::Add(const PlayerCard* card, int level) {
    if (!card) return;
    strength += level;
    // at() throws for a grade outside the array, where plain indexing would write past it.
    ++ofGrade.at(static_cast<size_t>(card->card_grade));
}

void MatchSideView::Show(const OpponentProfile& player, const std::string& team, const ElevenSummary& eleven,
                         int stake) {
    searching->SetActive(false);
    card->SetActive(true);
    username->SetLiteral(player.name);
    teamName->SetLiteral(team);
    flag->SetPicture("UI/Flags/New/" + KnownFlagOrGlobe(player.flag));
    trophy->Set(player.trophies);
    stakeText->Set(stake);
    ShowEleven(eleven);
}

void MatchSideView::ShowEleven(const ElevenSummary& eleven) {
    cardRank->Set(fmt::format("{}/{}", eleven.strength, ELEVEN * MAX_CARD_LEVEL));
    // A grade without cards has its slot hidden; its count is still written, so no old number
    // remains.
    for (int grade = 0; grade < GRADE_COUNT; ++grade) {
        gradeSlots[grade]->SetActive(eleven.ofGrade[grade] > 0);
        gradeSlots[grade]->Find<Text>("count")->Set(fmt::format("x{}", eleven.ofGrade[grade]));
    }
}

}  // namespace game
