// One of the two sides on the matchmaking screen: who he is, what he stakes and how strong his eleven is.
#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/match/play/duel/opponent_profile.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/records/data/cards.h"
#include "game/records/data/opponent_teams.h"

namespace game {

struct ElevenSummary {
    /// The sum of the card levels.
    int strength = 0;
    std::array<int, GRADE_COUNT> ofGrade{};

    /// A card that the catalogue does not hold is left out.
    void Add(const PlayerCard* card, int level);
};

class MatchSideView final : public Component {
public:
    /// Until this is called, the side shows that it is still being looked for.
    void Show(const OpponentProfile& player, const std::string& team, const ElevenSummary& eleven, int stake);

    Bound<ProfilePicLoadingManager> picture{"avatar"};
    Bound<Text> stakeText{"stake/amount"};

private:
    void ShowEleven(const ElevenSummary& eleven);

    Bound<Node> searching{"searching"}, card{"card"};
    Bound<Text> username{"name"}, teamName{"team"}, trophy{"trophies/amount"}, cardRank{"strength/amount"};
    Bound<Image> flag{"flag"};
    BoundList<Node> gradeSlots{"grades"};
};

}  // namespace game
