/*
 * Turns the page's toggle groups into stored match settings and then loads the match. Chosen reads
 * a group's value from the name of its selected toggle, so a new choice in the layout needs only
 * the right name.
 */
#include "game/screens/setup/two_innings_match_page.h"

#include "game/records/fwd.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "game/match/show/cutscenes/toss_scene.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

/// Each choice's id ends in the value it stores: "f11" is format 11.
int Chosen(Node& page, std::string_view group) {
    const Ref<ToggleGroup> toggles = page.Find<ToggleGroup>(group);
    const std::vector<Ref<Toggle>> choices = toggles->Toggles();
    // A negative index, for no selection, falls back to the first choice. The group must hold at
    // least one, since at() throws otherwise.
    const int index = std::max(toggles->SelectedIndex(), 0);
    const std::string& name = choices.at(index)->node->name;
    // The first character is skipped whatever it is; a rest that is no number gives 0.
    return ParseInt(name.substr(1)).value_or(0);
}

class TwoInningsMatchPage final : public Component {
    void OnBind() override { OnClick("play", &TwoInningsMatchPage::Play); }

    void Play() {
        using namespace GameData;
        const int format = Chosen(*node, "format");
        // Any format other than TEST plays with ODI teams, and both sides get the same type.
        const char* teamType = format == TEST ? "TEST" : "ODI";
        Preferences::SetInt(PREFS_MATCH_FORMAT, format);
        Preferences::SetString(PREFS_LAST_SEL_PLAYER_TEAM_TYPE, teamType);
        Preferences::SetString(PREFS_LAST_SEL_PLAYER_TEAM, "IND");
        Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, teamType);
        Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM, "AUS");
        Preferences::SetInt(PREFS_MATCH_DIFFICULTY, Chosen(*node, "difficulty"));
        Preferences::SetInt(PREFS_MATCH_OVERS, Chosen(*node, "overs"));
        Preferences::SetString(PREFS_SELECTED_STADIUM, "1");
        Preferences::SetInt(PREFS_PITCH_TYPE, 1);
        Preferences::SetInt(PREFS_MATCH_TIME, Chosen(*node, "time"));
        Preferences::SetInt(PREFS_IS_TOURNAMENT_FINALS, Chosen(*node, "final"));
        // The toss goes through a static member and not through the preferences; only the value 1
        // asks for the scene.
        TossScene::forNextMatch = Chosen(*node, "toss") == 1;
        // Comes last, so that the settings are in place before the next scene can read them.
        Scenes::Load(std::string(scenes::LOADING_MATCH));
    }
};

}  // namespace

REGISTER_CONTROLLER(TwoInningsMatchPage);

void BuildTwoInningsMatchScene() {
    LoadLayout("trainers/two_innings_match");
}

}  // namespace game
