// Bringing on the computer, when it was planned or no human came.
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/live/online/opponent/computer_profile.h"
#include "game/live/online/opponent/computer_team.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"
#include "game/screens/online/lobby/mp_score_mode_manager.h"

namespace game {
namespace {

// How long both sides stay on show before the match starts to load.
constexpr float LOAD_DELAY = 4;

/// Asking also starts fetching the one after.
std::optional<BorrowedIdentity> NextLiveIdentity() {
    const auto live = LeaderBoardManager::Instance->GetLiveUserData();
    if (!live) return std::nullopt;
    return BorrowedIdentity{live->nickname, live->flagId};
}

}  // namespace

// Reached from the planned delay or from the countdown's expiry. The exchange marks the opponent
// as found and tests the old value in one step, so a second call changes nothing. The relay is
// left and the countdown stopped before any of the computer's data is drawn.
void MPScoreModeManager::ConnectAI() {
    if (std::exchange(hasOpponent, true)) return;
    services::TheRelay().Disconnect();
    StopTimerCouroutine();
    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);

    UserDeckManager& deck = *UserDeckManager::Instance;
    if (deck.TotalMatches < 1) {
        MyPluginManager::instance->SendEventData(MyPluginManager::E_EVENT_NAME::FTUE_ConnectionCompleted);
    }
    const UserLook user{
        .flag = deck.FlagId,
        .jersey = deck.startingJerseyCard->myCard.jersey_texture_id,
        .bat = deck.startingBatCard->batCard.bat_texture_id,
        .trophies = deck.Trophies,
        .totalMatches = deck.TotalMatches,
        .isFirstTimeMatch = GameData::isGamePlay_FTUE,
        .alreadyShown = deck.initialMatchesData,
    };
    ComputerProfile profile = DrawComputerProfile(user, NextLiveIdentity());
    // Adds the new entry to the list that the draw was given, so the next draw knows about this
    // opponent too.
    deck.initialMatchesData = user.alreadyShown + profile.shownEntry;
    GameData::iAIProfilePicID = profile.pictureId;

    // Has to come before UpdateDataForUI, because in league mode the choice also changes the
    // opponent's profile to suit the franchise.
    const Lineup lineup = ChooseComputerTeam(profile.opponent);
    UpdateDataForUI(profile.opponent, lineup);
    oppoSide->picture->LoadProfilePicForAI();
    Invoke(&MPScoreModeManager::LoadScene, LOAD_DELAY);
}

Lineup MPScoreModeManager::ChooseComputerTeam(OpponentProfile& opponent) {
    if (IsLeagueMode()) return LoadIPLAITeam(opponent);
    const ComputerTeamChoice choice =
        SetFinalPlayingXIData(Standing(), {GameData::iAITeamID, GameData::aI_DIFFICULTY});
    // The choice is stored before LoadAITeams, which takes no arguments and so is not handed it
    // directly.
    GameData::iAITeamID = choice.teamIndex;
    GameData::aI_DIFFICULTY = choice.difficulty;
    return LoadAITeams();
}

// Draws from a copy of the franchises with the user's own removed, so the two sides never field
// the same one; at least one other must exist. The cards are copied too, so adjusting them to the
// user's strength leaves the bank's own cards as they were.
Lineup MPScoreModeManager::LoadIPLAITeam(OpponentProfile& opponent) {
    CardBankManager& bank = *CardBankManager::Instance;
    std::vector<Iplteam> rivals = bank.allIplTeams;
    std::erase_if(rivals,
                  [&](const Iplteam& team) { return team.teamname == bank.IPL_PlayerSelectedTeam.teamname; });
    bank.IPL_AITeamSelected = Random().Pick(rivals);

    bank.IPL_AISelectedPlayers.clear();
    for (const PlayerCard* card : bank.IPL_TeamBasedPlayerDatas.at(bank.IPL_AITeamSelected.teamname)) {
        bank.IPL_AISelectedPlayers.push_back(*card);
    }
    // playerCardRank is the user's strength as SetPlayerTeam added it up when the scene started.
    MatchFranchiseStrength(bank.IPL_AISelectedPlayers, playerCardRank);
    DressForFranchise(opponent, bank.IPL_AITeamSelected.jerseyid, UserDeckManager::Instance->Trophies);
    return LoadAITeams();
}

// Runs LOAD_DELAY after ConnectAI; if isTimeOut is set by then, the match is not loaded.
void MPScoreModeManager::LoadScene() {
    if (!isTimeOut) Scenes::Load(scenes::LOADING_MATCH);
}

}  // namespace game
