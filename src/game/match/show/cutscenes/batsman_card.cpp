/*
 * Fills and hides the caption for a batsman walking out, and answers two questions that the walks
 * share: which side name to print, and whether this is a retired career batsman's farewell. `Show`
 * leaves the flag alone, so a caller sets it through `SetFlag` as well.
 */
#include "game/match/show/cutscenes/batsman_card.h"

#include <algorithm>

#include "game/match/play/innings/match_manager.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/core/match_show.h"
#include "game/records/data/game_data.h"
#include "game/records/data/team.h"

namespace game {

void BatsmanCard::SetFlag(const std::string& picture) {
    flag->SetPicture(picture);
    flag->SetActive(!picture.empty());
}

void BatsmanCard::Show(const Player& batsman, const std::string& style) {
    uiHolder->SetActive(true);
    uiHolderMYCPlayer->SetActive(false);
    batsmanName->SetLiteral(batsman.name);
    country->SetLiteral(SideOf(batsman.country));
    battingStyle->SetLiteral(style);
}

void BatsmanCard::Hide() {
    uiHolder->SetActive(false);
    uiHolderMYCPlayer->SetActive(false);
}

std::string SideOf(const std::string& ownCountry) {
    const Ref<BattingController> batting = CurrentShow().battingController;
    const std::string side = batting ? batting->GetCountryName() : std::string();
    return side.empty() ? ownCountry : side;
}

// All four conditions must hold. The match format is tested first, so outside a career match
// `MatchManager` is never asked about the career batsman.
bool IsCareerFarewell(const MatchFacts& match, const std::string& side, const std::string& careerSide,
                      std::initializer_list<int> ids) {
    return match.matchFormat == GameData::MY_CAREER_MATCH && side == careerSide &&
           MatchManager::IsMyCareerBatsmanRetired() &&
           std::ranges::find(ids, MatchManager::GetCareerBatsmanId()) != ids.end();
}

}  // namespace game
