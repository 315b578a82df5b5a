/*
 * Fills a small card from a player's record, the country deciding both the number's colour and the
 * shirt.
 */
#include "game/online/duel/player_badge.h"

#include "engine/ui/layout.h"
#include "game/data/look_tables.h"

namespace game {

REGISTER_CONTROLLER(PlayerBadge);

void PlayerBadge::SetCardDetails(const Player& player) {
    // Picture names run one ahead of gradeVal, so 0 loads grade_1.
    grade->SetPicture(fmt::format("UI/Cards/CardGrade/grade_{}", player.gradeVal + 1));
    level->Set(player.levelNo);
    number->Set(player.jerseyNum);
    name->SetLiteral(player.name);

    const auto ink = GameData::JerseyTextColors_kvrLive.find(player.country);
    const bool isKnownCountry = ink != GameData::JerseyTextColors_kvrLive.end();
    // An unlisted country gets a white number and no shirt.
    number->color = isKnownCountry ? ink->second : colors::WHITE;
    shirt->SetActive(isKnownCountry);
    if (isKnownCountry) shirt->SetPicture("UI/Cards/Players/Unlocked/" + player.country);
}

}  // namespace game
