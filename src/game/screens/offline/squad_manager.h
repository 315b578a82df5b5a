// The squad screen, the last step before an offline match: both sides' elevens and reserves as the team
// document holds them, with batting places to swap and players to customise. Every change is written to the
// document at once; Play goes to the match once both elevens keep the squad rules.
#pragma once

#include <vector>

#include "engine/ui/widgets.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class XMLGamePlayers;
class SquadManager;
class DressingRoomPreview;

/// One player's row.
class SquadItem final : public Component {
public:
    void SetProfile(const Player& player, int format);
    // Points into the row, so it must not be kept past a rebuild of that side.
    const Player& GetProfile() const { return profile; }
    void SetPlayerName(const std::string& name) { playerName->SetLiteral(name); }
    void SetPlayerInfo(const std::string& info) { playerInfo->Set(info); }
    void SetStyle(const std::string& text) { style->Set(text); }
    // Serves only as the sort key in RefreshList; the number seen on the row is the text given to
    // SetPlayerInfo.
    void SetBattingOrder(int order) { battingOrder = order; }
    // Scales a skill out of 100 to the slider's fraction: 75 becomes 0.75.
    void SetBattingSkillLevel(float skill) { battingSkillProgress->SetValue(skill / 100); }
    void SetBowlingSkillLevel(float skill) { bowlingSkillProgress->SetValue(skill / 100); }
    void SetSkillSprite(const std::string& path) { skillIcon->SetPicture(path); }
    void OnClick();
    void Toggle(bool on);
    void DestroyItself();

    int battingOrder = 0;
    bool toggled = false;
    // Set by AddRow and not owned. While it is null, a click only toggles the row's mark.
    SquadManager* squadManager = nullptr;

private:
    void OnBind() override;

    Bound<Image> skillIcon{"skill"};
    Bound<Node> overseasIcon{"overseas"}, imgSelected{"selected"};
    Bound<Text> playerName{"name"}, playerInfo{"info"}, style{"style"};
    Bound<Slider> battingSkillProgress{"batting"}, bowlingSkillProgress{"bowling"};
    // A copy from the time the row was built. An edit reaches it only through the rebuild that
    // replaces the row.
    Player profile;
};

// One tap leads to the next through members: the first tap fills fromPlayer and curEditedPlayer,
// and the options popup then decides which of them is used. Code that writes to the document must
// rebuild the side it changed, or the rows and squad vectors fall behind.
class SquadManager final : public Component {
public:
    void ShowPlayerTeamSquad();
    void ShowOpponentTeamSquad();
    void OnPlayerSelected(const Player& player);
    void OnSwapPlayerClicked();
    void ShowCustomize();
    void ClosePopup();
    void CloseCustomization();
    void SaveCustomization();
    void UpdateNewPlayerInfo();
    void OnJerseyNameChanged();
    void OnJerseyNumChanged();
    void ShowValidationPopup(const std::string& msg);
    void CloseValidationPopup();
    void LoadMatchFormat();
    void LoadGame();
    // Means something only after BuildPlayerSide has set PlayerTeam. The two teams need different
    // ids: with the same id on both, an edit to the opponent would be taken for one to the
    // player's side.
    bool IsPlayerTeam(const std::string& teamId) const { return teamId == PlayerTeam.id; }
    bool IsSquadValidationSuccessful();

    // The vector is replaced at each build of the player's side, so references into it do not
    // outlast a swap or a saved edit.
    const std::vector<Player>& PlayerSquad() const { return PlayerTeamSquad; }

private:
    void OnCreate() override;
    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void BuildPlayerSide();
    void BuildOpponentSide();
    void BuildSide(bool isPlayerTeam);
    Ref<SquadItem> AddRow(Ref<Node> itemTemplate, const Player& player, bool showsCaptain);
    void ClearRows(bool isPlayerTeam);
    // Static because it works on the given list alone, which lets both sides share it.
    static void RefreshList(std::vector<Ref<SquadItem>>& items);
    void MarkShownSide(bool isPlayerTeam);
    void RefreshBothLists();
    void SwapPlayers(const Player& a, const Player& b);
    void ShowPlayerDetails(const Player& player);
    void PreviewFigure(const Player& player);

    XMLGamePlayers* xmlGamePlayers = nullptr;
    Bound<Image> playerButtonFlag{"sides/player/flag"}, oppoButtonFlag{"sides/opponent/flag"};
    Bound<Text> playerCountry{"sides/player/country"}, oppoCountry{"sides/opponent/country"};
    // The row templates of the two lists of each side; the copies go in beside them.
    Bound<Node> item_11{"playerSquad/eleven/row"}, item_additonal{"playerSquad/reserves/row"};
    Bound<Node> item_oppo_11{"oppoSquad/eleven/row"}, item_oppo_additonal{"oppoSquad/reserves/row"};
    // PanelSquad gives way to PanelCustomize and returns when that closes, while the two
    // sub-panels take turns by side.
    Bound<Node> PanelSquad{"squad"}, SubPanelPlayerSquad{"playerSquad"}, SubPanelOppoSquad{"oppoSquad"};
    Bound<Node> PanelOptionPopup{"options"}, PanelCustomize{"customise"}, PanelValidationPopup{"message"};
    Bound<Text> textValidationMsg{"message/text"}, optionTitle{"options/player"};
    Bound<Node> DressingRoomObj{"customise/room"};
    Bound<Image> RoomTheme{"customise/room/wall"};
    // The component on the same node as DressingRoomObj, which ShowPlayerDetails activates before
    // it asks for the figure.
    Bound<DressingRoomPreview> preview{"customise/room"};
    Bound<InputField> PlayerName{"customise/name"}, JerseyName{"customise/shirtName"};
    Bound<InputField> JerseyNum{"customise/shirtNumber"};
    Bound<Image> PlayerFlag{"customise/flag"};
    Bound<Text> PlayerTeamId{"customise/teamId"};
    Bound<Toggle> Captain{"customise/captain"}, WKeeper{"customise/keeper"};
    // Saving reads only the Right toggle of each pair, so the Left one has to stay its opposite.
    Bound<Toggle> BattingStyle_Right{"customise/batRight"}, BattingStyle_Left{"customise/batLeft"};
    Bound<Toggle> BowlingStyle_Right{"customise/bowlRight"}, BowlingStyle_Left{"customise/bowlLeft"};
    Bound<Toggle> BowlingType_Fast{"customise/fast"}, BowlingType_MedFast{"customise/medfast"};
    Bound<Toggle> BowlingType_OffSpin{"customise/offspin"}, BowlingType_LegSpin{"customise/legspin"};
    Bound<Slider> BattingSkill{"customise/battingSkill"}, BowlingSkill{"customise/bowlingSkill"};

    std::vector<Ref<SquadItem>> playerItems, oppoItems;
    Team PlayerTeam, OppoTeam;
    // Working copies sorted by batting order. Changing them here does not change the document.
    std::vector<Player> PlayerTeamSquad, OppoTeamSquad;
    // Held by value, because the rows these players came from are cleared when a side is rebuilt.
    Player fromPlayer, toPlayer, curEditedPlayer;
    // True from the choice of Swap until the next row tap or a change of side.
    bool isSwapMode = false;
    // Replaced in OnStart before any row is built, so the 1 is not what the rows are given.
    int matchFormatId = 1;
};

}  // namespace game
