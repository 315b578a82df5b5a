/*
 * Pages through the franchises in the deck's myIplTeams, lets the player reorder each side, and
 * publishes the one on show to the bank. Browsing, swapping and playing all pass through ShowTeam,
 * which rebuilds selectedPlayers from the team; FillPlayersData then draws and publishes them.
 * Play goes straight to the lobby when the mode is free, and otherwise by way of a rewarded ad
 * whose completion arrives as an event.
 */
#include "game/screens/setup/starting_xi_ui_manager_ipl.h"

#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

using namespace menu;

/// A copy, since the franchise's captain and keeper are not those of the user's own eleven.
/// The user's upgrades count here too.
std::optional<PlayerCard> CardOf(const IplPlayer& player) {
    const std::string id = std::to_string(player.id);
    const UserPlayerCard* owned = Deck().PlayerCardWithId(id);
    // The user's own card comes first, for its level; the bank serves players not owned. An id
    // that neither knows gives no card.
    const PlayerCard* original = owned ? owned->playerCard : Bank().PlayerCardWithId(id);
    if (!original) return std::nullopt;

    PlayerCard card = *original;
    // A player who is not owned keeps the level of the bank's card.
    if (owned) card.cur_level = owned->properties.currentLevel;
    card.captain = player.Captain;
    card.wicketkeeper = player.wicketkeeper;
    card.battingorder = player.Battingorder;
    return card;
}

/// A saved side may be from an older catalogue.
bool IsPlayable(const Iplteam& team) {
    // ShowTeam relies on both tests: it takes each card without checking, and gives each one a
    // row.
    return team.players.size() == ELEVEN &&
           std::ranges::all_of(team.players, [](auto& player) { return CardOf(player).has_value(); });
}

}  // namespace

REGISTER_CONTROLLER(StartingXIUIManagerIPL);

StartingXIUIManagerIPL::StartingXIUIManagerIPL() = default;

void StartingXIUIManagerIPL::OnBind() {
    for (const auto& row : reorder.rows) row->Clicked.Add(this, &StartingXIUIManagerIPL::PlayerReorder);
    OnClick("next", [this] { OnButtonClick(true); });
    OnClick("previous", [this] { OnButtonClick(false); });
    OnClick("reorder", &StartingXIUIManagerIPL::ReOrderClicked);
    OnClick("done", &StartingXIUIManagerIPL::WatchAdToPlayIPL);
    AnswerBackKey("LeagueModeReorder", reorder.hint);
}

void StartingXIUIManagerIPL::OnEnable() {
    // Listened to only while the page is shown; OnDisable removes it, so an ad that ends later
    // does not start a match from here.
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this,
                                                    &StartingXIUIManagerIPL::WatchVideoSucessProceedToPlay);
    reorder.SetOn(false);
    doneBtn->SetActive(true);
    vipTag->SetActive(Deck().isIplModeFree());
    watchVideoIcon->SetActive(!Deck().isIplModeFree());
    // Must come before ShowTeam, which expects an entry for the chosen franchise and a card for
    // each player.
    Initialize();
    ShowTeam();
}

void StartingXIUIManagerIPL::OnDisable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Remove(this);
}

void StartingXIUIManagerIPL::Initialize() {
    std::vector<Iplteam>& teams = Deck().myIplTeams;
    // One unplayable side, or too few sides, replaces them all from the bank, and the player's
    // saved batting orders go with them.
    if (teams.size() >= teamsObjs.size() && std::ranges::all_of(teams, IsPlayable)) return;
    if (Bank().allIplTeams.empty()) Bank().PopulateIplDatas();
    teams = Bank().allIplTeams;
    Deck().SaveData();
}

void StartingXIUIManagerIPL::OnButtonClick(bool moveNext) {
    Click();
    // Setting the mode to its present value changes nothing but the pending pick, which is
    // dropped. Kept, it would pair a row of the old team with a tap in the new one.
    reorder.SetOn(reorder.IsOn());
    scrollIndex += moveNext ? 1 : -1;
    ShowTeam();
}

void StartingXIUIManagerIPL::ShowTeam() {
    const int last = int(teamsObjs.size()) - 1;
    // OnButtonClick steps without a check and relies on this: from the last franchise, a step
    // forward lands on the last again.
    scrollIndex = std::clamp(scrollIndex, 0, last);
    previousBtn->interactable = scrollIndex > 0;
    nextBtn->interactable = scrollIndex < last;

    const Iplteam& team = Deck().myIplTeams.at(scrollIndex);
    ShowOnly(teamsObjs, scrollIndex);
    teamsObjs[scrollIndex]->Find<Text>("teamName")->SetLiteral(team.teamname);

    selectedPlayers.clear();
    // value() throws when there is no card, which Initialize has ruled out.
    for (const IplPlayer& player : team.players) selectedPlayers.push_back(CardOf(player).value());
    FillPlayersData();
}

void StartingXIUIManagerIPL::FillPlayersData() {
    int strength = 0;
    for (int place = 0; const PlayerCard& card : selectedPlayers) {
        reorder.rows.at(place)->SetUp(card, place, card.cur_level, card.captain == YesNo(true));
        strength += card.cur_level;
        ++place;
    }
    txt_StrengthOfSquad->Set(StrengthText(strength));

    const Iplteam& team = Deck().myIplTeams[scrollIndex];
    // Published with each redraw, so the bank gets a swap or a change of franchise at once.
    Bank().IPL_PlayerSelectedTeam = team;
    Bank().IPL_playerSelectedPlayers = selectedPlayers;
    Bank().IPL_TeamToSendAndReceive = {team.teamname, team.jerseyid, selectedPlayers};
}

void StartingXIUIManagerIPL::ReOrderClicked() {
    Click();
    reorder.SetOn(!reorder.IsOn());
    doneBtn->SetActive(!reorder.IsOn());
    // Swaps only change the teams in memory; leaving the mode is what saves them.
    if (!reorder.IsOn()) Deck().SaveData();
}

void StartingXIUIManagerIPL::PlayerReorder(int playerPos) {
    if (!reorder.IsOn()) return;
    Click();
    if (const auto places = reorder.Tap(playerPos)) {
        // The swap is made in the deck's team and not in selectedPlayers, which ShowTeam is about
        // to rebuild.
        std::vector<IplPlayer>& players = Deck().myIplTeams[scrollIndex].players;
        std::swap(players[places->first], players[places->second]);
        ShowTeam();
    }
}

void StartingXIUIManagerIPL::WatchAdToPlayIPL() {
    Click();
    // Publishes the side on show once more before the page is left.
    ShowTeam();
    if (Deck().isIplModeFree()) return UiManager::Find()->CloseIplPanelAndProceedToLobby();
    UiManager::Find()->ShowSubscriptionPanel(PlacementKeys::ADS_KEY_WATCH_VIDEO_PLAY_IPL);
}

void StartingXIUIManagerIPL::WatchVideoSucessProceedToPlay(const std::string& id) {
    // The event carries the id of the ad's placement; other placements are not for this page.
    if (id != PlacementKeys::ADS_KEY_WATCH_VIDEO_PLAY_IPL) return;
    ShowTeam();
    UiManager::Find()->CloseIplPanelAndProceedToLobby();
}

}  // namespace game
