/*
 * Wires the four toss buttons to the call and decision steps that each scene supplies, and gives
 * those scenes a common opening and ending. A scene calls Begin first, which reads both team ids,
 * clears the panels and shows the set, and finishes with HandOver, which takes the set away and
 * passes the batting side to the decided callback.
 */
#include "game/match/show/cutscenes/toss_panels.h"

#include "engine/host/preferences.h"
#include "game/match/show/cutscenes/toss_set.h"
#include "game/records/data/game_data.h"

namespace game {

void TossPanels::OnBind() {
    OnClick("heads", &TossPanels::Heads);
    OnClick("tails", &TossPanels::Tails);
    OnClick("bat", &TossPanels::Bat);
    OnClick("bowl", &TossPanels::Bowl);
}

void TossPanels::OnDisable() {
    if (scene.tossSet) scene.tossSet->Show(false);
}

TossSet& TossPanels::Set() const {
    return *scene.tossSet;
}

void TossPanels::Begin() {
    playerTeam = Preferences::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM);
    opponentTeam = Preferences::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM);
    for (const Ref<Node>& panel :
         {choosePlayUI.Get(), tossWonUI.Get(), tossLostBatUI.Get(), tossLostBowlUI.Get()})
        panel->SetActive(false);
    tossLine->SetActive(false);
    Enable(true);
    Set().Show(true);
}

void TossPanels::ShowOppoDecision(bool oppoBats, const std::string& line) {
    (oppoBats ? tossLostBatUI : tossLostBowlUI)->SetActive(true);
    node->Find<Text>(oppoBats ? "oppoBats" : "oppoBowls")->SetLiteral(line);
}

void TossPanels::ShowLine(const std::string& text) {
    tossText->SetLiteral(text);
    tossLine->SetActive(true);
}

void TossPanels::HandOver(bool userBats, bool hideScene) {
    // The set goes first, so the match's figures and cameras are back before the callback runs.
    Set().Show(false);
    if (hideScene) Enable(false);
    if (decided) decided(userBats);
}

}  // namespace game
