// One player's line in a match: face, name, flag, trophies and score. A tap opens the player's details.
#pragma once

#include "engine/scene/component.h"
#include "game/live/social/tournaments/tournament_rules.h"

namespace game {

class ProfilePicLoadingManager;
class TourneyFixturesManager;

class SinglePlayerFixtureUiManager final : public Component {
public:
    SinglePlayerFixtureUiManager();

    void SetUp(const std::string& userId, Ref<TourneyFixturesManager> fixturesPage, const std::string& score);

private:
    void OnBind() override;
    void OnClickShowDetails();
    void ShowPlayer(const std::string& name, const std::string& trophies, const std::string& flagId);

    Bound<ProfilePicLoadingManager> picture{"avatar"};
    Bound<Text> nameText{"name"}, trophiesText{"trophies"}, scoreText{"score"};
    Bound<Image> flag{"flag"};
    Bound<Node> ownBackground{"own"};

    std::string myUserId;
    Ref<TourneyFixturesManager> page;
};

/// Fills the lines named "A" and "B" inside the view, and marks them once the match is decided.
void ShowMatch(Node& view, const MatchData& match, Ref<TourneyFixturesManager> page);

}  // namespace game
