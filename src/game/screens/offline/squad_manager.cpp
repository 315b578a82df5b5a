/*
 * Shows both squads as rows and turns taps on them into edits of the team document behind
 * XMLGamePlayers. A tapped row hands its player to the screen, which opens the options popup or,
 * in swap mode, completes the swap. A swap or a saved customisation writes to the document and
 * then rebuilds that side from it, so rows and squad vectors are copies renewed after a write.
 * OnCreate prepares the document, OnStart loads the players and the format before the first build,
 * and Play checks both squads before it stores the match terms and loads the match.
 */
#include "game/screens/offline/squad_manager.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/offline_setup_rules.h"
#include "game/records/data/utility.h"
#include "game/records/scene_names.h"
#include "game/screens/offline/dressing_room_preview.h"
#include "game/screens/offline/offline_road.h"

namespace game {

REGISTER_CONTROLLER(SquadItem);
REGISTER_CONTROLLER(SquadManager);

namespace {

using namespace GameData;

constexpr const char* CAPTAIN_MARK = " (C)";

void Sound() {
    MiscManager::PlayButtonClickSound();
}

// Only the exact text "Left" reads as a left-hander; anything else, an empty style included, reads
// as RIGHT BAT.
std::string HandsOf(const Player& player) {
    return (player.battingStyle == "Left" ? "LEFT BAT, " : "RIGHT BAT, ") +
           Utility::RephraseBowlingType(player.bowlingType);
}

}  // namespace

// A row

void SquadItem::OnBind() {
    node->Require<Button>()->clicked.Add(this, &SquadItem::OnClick);
}

void SquadItem::SetProfile(const Player& player, int format) {
    profile = player;
    // In other formats the icon stays as the template has it. In these two, a face id such as
    // "IND_07" hides it and any other prefix shows it; case counts.
    if (format == PLC || format == AUCTION_PLC) overseasIcon->SetActive(!player.faceId.starts_with("IND_"));
}

void SquadItem::OnClick() {
    if (!node->Require<Button>()->interactable) return;
    toggled = !toggled;
    imgSelected->SetActive(toggled);
    // Has to stay the last step: in swap mode this call rebuilds the side, which clears its rows,
    // this one included.
    if (squadManager) squadManager->OnPlayerSelected(profile);
}

// Sets the mark without telling the screen, unlike OnClick, so RefreshList can clear every mark
// without selecting anybody.
void SquadItem::Toggle(bool on) {
    toggled = on;
    imgSelected->SetActive(on);
}

void SquadItem::DestroyItself() {
    node->Destroy();
}

// The screen

void SquadManager::OnCreate() {
    // The scene must hold an XMLGamePlayers, as the pointer is used at once and kept for every
    // later build and save.
    xmlGamePlayers = FindOfType<XMLGamePlayers>().Get();
    xmlGamePlayers->SetRootName();
    xmlGamePlayers->UseDocumentSides();
}

void SquadManager::OnBind() {
    OnClick("sides/player", &SquadManager::ShowPlayerTeamSquad);
    OnClick("sides/opponent", &SquadManager::ShowOpponentTeamSquad);
    OnClick("squad/back", &SquadManager::LoadMatchFormat);
    OnClick("squad/play", &SquadManager::LoadGame);
    OnClick("options/swap", &SquadManager::OnSwapPlayerClicked);
    OnClick("options/customise", &SquadManager::ShowCustomize);
    OnClick("options/close", &SquadManager::ClosePopup);
    OnClick("customise/save", &SquadManager::UpdateNewPlayerInfo);
    OnClick("customise/back", &SquadManager::CloseCustomization);
    OnClick("message/close", &SquadManager::CloseValidationPopup);
    OnClick("message/ok", &SquadManager::CloseValidationPopup);
    // The text that comes with the event is dropped, because the handler reads both shirt fields
    // itself.
    JerseyName->changed.Add(this, [this](const std::string&) { OnJerseyNameChanged(); });
    JerseyNum->changed.Add(this, [this](const std::string&) { OnJerseyNumChanged(); });
}

void SquadManager::OnStart() {
    xmlGamePlayers->LoadAllPlayers();
    isSwapMode = false;
    // Read before the builds, since each row gets the format for its overseas icon and the
    // opponent's layout depends on it. With nothing stored it falls back to QUICK_MATCH.
    matchFormatId = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    // The player's side goes first: it sets PlayerTeam, whose id IsPlayerTeam compares with, and
    // the opponent's build asks IsPlayerTeam when it names a captain.
    BuildPlayerSide();
    BuildOpponentSide();
    ShowPlayerTeamSquad();
}

void SquadManager::OnUpdate() {
    // One release closes one panel, and the screen is left only when none of the three is open.
    if (!Input::WasKeyReleased(BACK_KEY)) return;
    if (PanelCustomize->IsActive()) return CloseCustomization();
    if (PanelOptionPopup->IsActive()) return ClosePopup();
    if (PanelValidationPopup->IsActive()) return CloseValidationPopup();
    LoadMatchFormat();
}

Ref<SquadItem> SquadManager::AddRow(Ref<Node> itemTemplate, const Player& player, bool showsCaptain) {
    const Ref<SquadItem> row = Clone(itemTemplate)->Require<SquadItem>();
    row->squadManager = this;
    row->SetProfile(player, matchFormatId);
    // The mark goes on the displayed name alone. The profile keeps the plain name, so a captain
    // shown with " (C)" still opens in the customise field without it.
    row->SetPlayerName(player.name + (showsCaptain && player.isCaptain ? CAPTAIN_MARK : ""));
    row->SetPlayerInfo(std::to_string(player.battingOrder));
    row->SetStyle(HandsOf(player));
    row->SetBattingOrder(player.battingOrder);
    row->SetBattingSkillLevel(player.battingSkill);
    row->SetBowlingSkillLevel(player.bowlingSkill);
    row->SetSkillSprite(player.skillSprite);
    // Switched on last, so the copy appears only once it is filled.
    row->node->SetActive(true);
    return row;
}

// The copies and their vector go together. Keeping the copies would leave old rows beside the new
// ones after a rebuild; keeping the vector would have RefreshList work on rows already removed.
void SquadManager::ClearRows(bool isPlayerTeam) {
    if (isPlayerTeam) {
        ClearClones(item_11);
        ClearClones(item_additonal);
        playerItems.clear();
    } else {
        ClearClones(item_oppo_11);
        ClearClones(item_oppo_additonal);
        oppoItems.clear();
    }
}

void SquadManager::BuildSide(bool isPlayerTeam) {
    isPlayerTeam ? BuildPlayerSide() : BuildOpponentSide();
}

void SquadManager::BuildPlayerSide() {
    PlayerTeam = xmlGamePlayers->GetMyCurrentTeam();
    PlayerTeamSquad = xmlGamePlayers->GetMyCurrentTeamFullSquad();
    playerButtonFlag->SetPicture(PlayerTeam.flag);
    playerCountry->Set(PlayerTeam.country);
    ClearRows(true);
    // Sorted first because the place in the list, not the number itself, decides the eleven: a
    // player numbered 14 who comes tenth after sorting is still in it. The sort is stable, so
    // equal numbers keep the document's order.
    std::ranges::stable_sort(PlayerTeamSquad, {}, &Player::battingOrder);
    for (size_t i = 0; i < PlayerTeamSquad.size(); ++i) {
        const bool inEleven = i < ELEVEN;
        playerItems.push_back(AddRow(inEleven ? item_11 : item_additonal, PlayerTeamSquad[i], inEleven));
    }
    RefreshList(playerItems);
}

// The opponent's eleven bats 1 to 11 and its reserves from 12; a number that does not fit is corrected in
// the document, and the side read again. Each player is renumbered at most once a build.
void SquadManager::BuildOpponentSide() {
    std::vector<int> renumbered;
    offline::OpponentLayout layout;
    // Every pass reads the document again, because corrections are written there and not to these
    // local copies. For an eleven without a captain, one pass writes the first batsman as captain
    // and the next finds him and stops.
    for (bool automaticCaptain = true;;) {
        OppoTeam = xmlGamePlayers->GetMyOpponentTeam();
        OppoTeamSquad = xmlGamePlayers->GetMyOpponentFullSquad();
        std::ranges::stable_sort(OppoTeamSquad, {}, &Player::battingOrder);
        layout = offline::LayOutOpponent(OppoTeamSquad, matchFormatId, renumbered);
        if (layout.renumber) {
            // The next pass hands this list to LayOutOpponent, which is what keeps the number of
            // corrections bounded.
            renumbered.push_back(layout.renumber->id);
            xmlGamePlayers->UpdatePlayerBattingOrder(false, layout.renumber->teamId, *layout.renumber,
                                                     layout.newBattingOrder);
            continue;
        }
        // An eleven without a captain gets its first batsman; one with nobody at all gets none.
        const bool hasCaptain = std::ranges::any_of(layout.eleven, &Player::isCaptain);
        // The flag allows one captain to be written in a build. If the reread still shows none,
        // the loop ends instead of writing again.
        if (hasCaptain || layout.eleven.empty() || !automaticCaptain) break;
        automaticCaptain = false;
        // Changed on a copy, because the save takes the player both as he was and as he is to be.
        Player captain = layout.eleven.front();
        captain.isCaptain = true;
        xmlGamePlayers->SaveEditedPlayerInfo(IsPlayerTeam(captain.teamId), captain.teamId,
                                             layout.eleven.front(), captain, false);
    }
    // Nothing is drawn until the loop has settled, so rows are made once however many passes it
    // took.
    oppoButtonFlag->SetPicture(OppoTeam.flag);
    oppoCountry->Set(OppoTeam.country);
    ClearRows(false);
    for (const Player& player : layout.eleven) oppoItems.push_back(AddRow(item_oppo_11, player, true));
    for (const Player& player : layout.reserves)
        oppoItems.push_back(AddRow(item_oppo_additonal, player, false));
    RefreshList(oppoItems);
}

void SquadManager::RefreshList(std::vector<Ref<SquadItem>>& items) {
    // Only the vector is reordered; the nodes on screen keep the places they were cloned into.
    std::ranges::stable_sort(items, {}, [](const Ref<SquadItem>& item) { return item->battingOrder; });
    for (const Ref<SquadItem>& item : items) item->Toggle(false);
}

void SquadManager::RefreshBothLists() {
    RefreshList(playerItems);
    RefreshList(oppoItems);
}

void SquadManager::ShowPlayerTeamSquad() {
    // Changing sides ends swap mode, so a swap begun with a player of one team cannot be finished
    // with one of the other.
    isSwapMode = false;
    SubPanelPlayerSquad->SetActive(true);
    SubPanelOppoSquad->SetActive(false);
    MarkShownSide(true);
    RefreshBothLists();
}

void SquadManager::ShowOpponentTeamSquad() {
    Sound();
    isSwapMode = false;
    SubPanelPlayerSquad->SetActive(false);
    SubPanelOppoSquad->SetActive(true);
    MarkShownSide(false);
    RefreshBothLists();
}

void SquadManager::MarkShownSide(bool isPlayerTeam) {
    node->Find("sides/player/shown")->SetActive(isPlayerTeam);
    node->Find("sides/opponent/shown")->SetActive(!isPlayerTeam);
}

void SquadManager::OnPlayerSelected(const Player& player) {
    Sound();
    if (isSwapMode) {
        // The player may live inside a row that the rebuild in SwapPlayers clears, so he is copied
        // to a member first and the swap works on the members.
        toPlayer = player;
        return SwapPlayers(fromPlayer, toPlayer);
    }
    PanelOptionPopup->SetActive(true);
    optionTitle->SetLiteral(player.name);
    ShowPlayerDetails(player);
    // Kept as the first half of a swap, in case Swap is chosen in the popup.
    fromPlayer = player;
}

void SquadManager::SwapPlayers(const Player& a, const Player& b) {
    const bool isPlayerTeam = IsPlayerTeam(b.teamId);
    // Both numbers are taken before either write. With a at 3 and b at 7, a is written with 7 and
    // then b with 3.
    const int aOrder = a.battingOrder, bOrder = b.battingOrder;
    if (a.id != b.id) {
        xmlGamePlayers->UpdatePlayerBattingOrder(isPlayerTeam, a.teamId, a, bOrder);
        Player moved = b;
        xmlGamePlayers->UpdatePlayerBattingOrder(isPlayerTeam, b.teamId, moved, aOrder);
    }
    // Runs even when the same player was tapped twice: nothing is written then, but the rebuild
    // clears the marks.
    BuildSide(isPlayerTeam);
    isSwapMode = false;
}

void SquadManager::OnSwapPlayerClicked() {
    Sound();
    // Hidden directly rather than through ClosePopup, whose refresh would clear the mark on the
    // player about to be swapped.
    PanelOptionPopup->SetActive(false);
    isSwapMode = true;
}

void SquadManager::ShowCustomize() {
    Sound();
    ClosePopup();
    PanelSquad->SetActive(false);
    // The fields are already filled, since ShowPlayerDetails ran when the row was tapped.
    PanelCustomize->SetActive(true);
}

void SquadManager::ClosePopup() {
    Sound();
    PanelOptionPopup->SetActive(false);
    RefreshBothLists();
}

void SquadManager::CloseCustomization() {
    Sound();
    PanelCustomize->SetActive(false);
    PanelSquad->SetActive(true);
    RefreshBothLists();
}

// Writes nothing itself: UpdateNewPlayerInfo has saved the player by the time it calls this.
void SquadManager::SaveCustomization() {
    CloseCustomization();
}

void SquadManager::ShowPlayerDetails(const Player& player) {
    DressingRoomObj->SetActive(true);
    // The whole path is lowered, not just the id, so a team id of "IND" ends the path in
    // "ind_dressingroom".
    RoomTheme->SetPicture(ToLower(std::string(DIR_DRESSING_ROOM_THEME) + player.teamId + "_dressingroom"));
    // Kept whole as the starting point of the edit. UpdateNewPlayerInfo copies it, so values
    // without a control here, such as the batting order, pass through unchanged.
    curEditedPlayer = player;
    PlayerName->SetValue(player.name);
    PlayerFlag->SetPicture(XMLGamePlayers::GetTeamFlag(player.teamType, player.teamId));
    PlayerTeamId->SetLiteral(player.teamId);
    const bool isTest = player.teamType == "TEST";
    JerseyName->SetValue(isTest ? "-" : player.jerseyName);
    JerseyNum->SetValue(isTest ? "-" : std::to_string(player.jerseyNum));
    Captain->SetOn(player.isCaptain);
    WKeeper->SetOn(player.isWicketKeeper);
    // From SPECIALIST_SKILL upwards the keeper toggle still shows its state but cannot be changed
    // by hand.
    WKeeper->interactable = player.bowlingSkill < SPECIALIST_SKILL;
    BattingSkill->SetValue(player.battingSkill / 100);
    BowlingSkill->SetValue(player.bowlingSkill / 100);
    // Anything but the exact text "Right" counts as left, so one toggle of each pair is on and the
    // other off.
    const bool batsRight = player.battingStyle == "Right", bowlsRight = player.bowlingStyle == "Right";
    BattingStyle_Right->SetOn(batsRight);
    BattingStyle_Left->SetOn(!batsRight);
    BowlingStyle_Right->SetOn(bowlsRight);
    BowlingStyle_Left->SetOn(!bowlsRight);
    const std::pair<const char*, Toggle*> types[] = {{"fast", BowlingType_Fast.Get()},
                                                     {"medfast", BowlingType_MedFast.Get()},
                                                     {"offspin", BowlingType_OffSpin.Get()},
                                                     {"legspin", BowlingType_LegSpin.Get()}};
    if (std::ranges::count(types, player.bowlingType, [](const auto& type) { return type.first; }) > 0) {
        for (const auto& [type, toggle] : types) toggle->SetOn(type == player.bowlingType);
    }
    PreviewFigure(player);
}

void SquadManager::PreviewFigure(const Player& player) {
    preview->Show(player);
}

void SquadManager::OnJerseyNameChanged() {
    // A number field that gives no shirt number previews as 0; saving treats that case differently
    // and keeps the old number.
    preview->Letter(JerseyName->Value(), offline::ShirtNumberOf(JerseyNum->Value()).value_or(0));
}

void SquadManager::OnJerseyNumChanged() {
    // The preview letters name and number together, so a change to either takes the same path.
    OnJerseyNameChanged();
}

void SquadManager::UpdateNewPlayerInfo() {
    // Checked before anything is copied or written: a broken rule shows its message and leaves
    // both the document and the customise panel as they were.
    if (const auto broken =
            offline::BrokenCustomisation(PlayerName->Value(), JerseyName->Value(), JerseyNum->Value())) {
        return ShowValidationPopup(*broken);
    }
    Player edited = curEditedPlayer;
    edited.name = PlayerName->Value();
    edited.jerseyName = JerseyName->Value();
    edited.jerseyNum = offline::ShirtNumberOf(JerseyNum->Value()).value_or(edited.jerseyNum);
    edited.isCaptain = Captain->IsOn();
    edited.isWicketKeeper = WKeeper->IsOn();
    edited.battingStyle = BattingStyle_Right->IsOn() ? "Right" : "Left";
    edited.bowlingStyle = BowlingStyle_Right->IsOn() ? "Right" : "Left";
    // The first toggle found on wins, in the order fast, medfast, offspin, legspin. With none on,
    // the player keeps the type he had.
    if (BowlingType_Fast->IsOn()) {
        edited.bowlingType = "fast";
    } else if (BowlingType_MedFast->IsOn()) {
        edited.bowlingType = "medfast";
    } else if (BowlingType_OffSpin->IsOn()) {
        edited.bowlingType = "offspin";
    } else if (BowlingType_LegSpin->IsOn()) {
        edited.bowlingType = "legspin";
    }
    const bool isPlayerTeam = IsPlayerTeam(edited.teamId);
    xmlGamePlayers->SaveEditedPlayerInfo(isPlayerTeam, edited.teamId, curEditedPlayer, edited, false);
    // Comes after the save because the build reads only the document. If the opponent's sole
    // captain was just switched off, this rebuild gives the captaincy to the first batsman.
    BuildSide(isPlayerTeam);
    SaveCustomization();
}

void SquadManager::ShowValidationPopup(const std::string& msg) {
    textValidationMsg->SetLiteral(msg);
    PanelValidationPopup->SetActive(true);
}

void SquadManager::CloseValidationPopup() {
    Sound();
    PanelValidationPopup->SetActive(false);
}

void SquadManager::LoadMatchFormat() {
    Sound();
    const std::string_view scene =
        offline::SquadBackScene(Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH));
    // If the format leads to a scene that does not exist, Back does nothing beyond its sound.
    if (Scenes::Exists(scene)) Scenes::Load(scene);
}

bool SquadManager::IsSquadValidationSuccessful() {
    // Checks the squads of the last builds. They match the document because a swap and a saved
    // edit both rebuild the side they changed.
    const auto broken = offline::BrokenSquadRule(PlayerTeamSquad, OppoTeamSquad, matchFormatId);
    if (broken) ShowValidationPopup(*broken);
    return !broken;
}

void SquadManager::LoadGame() {
    Sound();
    if (!IsSquadValidationSuccessful()) return;
    // Stored only once the squads have passed, and before the scene change, so a refused Play
    // leaves the stored terms alone.
    offline::StoreMatchTerms(OppoTeam);
    Scenes::Load(scenes::LOADING_MATCH);
}

}  // namespace game
