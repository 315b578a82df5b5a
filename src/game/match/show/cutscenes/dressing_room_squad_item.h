// One row of a squad list in the dressing room's style: a player's icon, three lines about him, and his two
// skills. The row is the layout "match/dressing_room_squad_item".
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class DressingRoomSquadItem final : public Component {
public:
    Player profile;
    int battingOrder = 0;

    void SetPlayerName(std::string text) { playerName->SetLiteral(std::move(text)); }
    void SetPlayerInfo(std::string text) { playerInfo->Set(std::move(text)); }
    void SetStyle(std::string text) { style->Set(std::move(text)); }
    void SetSkillSprite(std::string_view picture) { skillIcon->SetPicture(picture); }
    /// Skills run from 0 to 100.
    void SetBattingSkillLevel(float skill) { battingSkillProgress->SetValue(skill / 100); }
    void SetBowlingSkillLevel(float skill) { bowlingSkillProgress->SetValue(skill / 100); }
    void Toggle(bool on) { row->SetOn(on); }
    void DestroyItself() { node->Destroy(); }

private:
    Bound<engine::Toggle> row{""};
    Bound<Image> skillIcon{"skill"};
    Bound<Text> playerName{"name"};
    Bound<Text> playerInfo{"info"};
    Bound<Text> style{"style"};
    Bound<Slider> battingSkillProgress{"batting"};
    Bound<Slider> bowlingSkillProgress{"bowling"};
};

}  // namespace game
