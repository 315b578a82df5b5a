// From the moment an opponent is known to the load of the match.
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/live/online/opponent/computer_profile.h"
#include "game/match/play/duel/opponent_profile.h"
#include "game/match/show/audio/menu_audio_manager.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"
#include "game/records/online/player_properties.h"
#include "game/records/scene_names.h"
#include "game/screens/online/lobby/mp_score_mode_manager.h"

namespace game {
namespace {

using namespace GameData;
using services::TheRelay;

constexpr const char* SET_OPPONENT_TEAM = "SetOpponentTeam";
constexpr float FEE_DELAY = 1.5f;
constexpr float LOAD_DELAY = 5;
constexpr float FRIEND_LOAD_DELAY = 8;

// A level that cannot be read as a number counts as 0, so one bad entry in the peer's squad does
// not stop the summary.
ElevenSummary Summarise(const Lineup& lineup) {
    ElevenSummary eleven;
    for (const OppoFinalTeam_KVRLive& player : lineup) {
        eleven.Add(CardBankManager::Instance->OppoCardWithName(player.PlayerName),
                   ParseInt(player.PlayerLevel).value_or(0));
    }
    return eleven;
}

/// Only franchises have a name.
std::string TeamNameOf(const OpponentProfile& opponent) {
    const std::vector<Iplteam>& franchises = CardBankManager::Instance->allIplTeams;
    // The jersey is the key to the franchise, and in the league a jersey that belongs to none
    // gives an empty name.
    const auto team = std::ranges::find(franchises, opponent.jersey, &Iplteam::jerseyid);
    // Outside the league a side is labelled by its flag, as the match's score cards label it.
    if (!IsLeagueMode()) return TeamLabelForFlag(opponent.flag, "");
    return team != franchises.end() ? ToUpper(team->teamname) : "";
}

}  // namespace

// Draws the stadium, pitch and time once and sends them in a single call, so that both sides can
// load the same match. OnRemoteCall accepts the call from the relay's master alone, so a draw sent
// by the other player is dropped.
void MPScoreModeManager::DoRPC() {
    if (hasOpponent) return;
    const MatchConditions conditions = MatchConditions::Draw();
    TheRelay().CallAll(SET_OPPONENT_TEAM, {conditions.stadium, conditions.pitch, conditions.matchTime});
}

void MPScoreModeManager::OnRemoteCall(const services::RemoteCall& call) {
    const services::RelayPlayer* peer = TheRelay().OtherPlayer();
    // The peer must be known before the match is set up from his properties. Testing hasOpponent
    // here makes a repeated call harmless: without it the fee and the load would be scheduled
    // twice.
    if (call.name != SET_OPPONENT_TEAM || hasOpponent || !peer || call.sender != TheRelay().Master()->id)
        return;
    // An argument that is missing or of the wrong kind becomes an empty text or 0, and Checked()
    // goes over the three values before they are used.
    const MatchConditions sent{call.Argument(0).text.value_or(""), call.Argument(1).number.value_or(0),
                               call.Argument(2).number.value_or(0)};
    SetOpponentTeam(*peer, sent.Checked());
}

void MPScoreModeManager::SetOpponentTeam(const services::RelayPlayer& peer,
                                         const MatchConditions& conditions) {
    // Set before anything else, because DoRPC and OnRemoteCall both turn back on it.
    hasOpponent = true;
    StopTimerCouroutine();
    // Playing again after a computer match arrives here with that match's format still stored.
    Preferences::SetInt(PREFS_MATCH_FORMAT, MULTIPLAYER_SCORE);
    // The peer reports his own figures, so a negative one is stored as 0: -50 becomes "0".
    Preferences::SetString(MP_OPPO_COINS, std::to_string(std::max(0, peer.Number(KVRLIVE_COINS))));
    Preferences::SetString(MP_OPPO_CURRENTSTADIUM_TROPHY,
                           std::to_string(std::max(0, peer.Number(KVRLIVE_CURRENTSTADIUM_TROPHY))));
    Preferences::SetString(MP_OPPO_SQUAD, peer.Text(KVRLIVE_SQUAD_DATA));

    // The squad's check reads the stored jersey.
    const OpponentProfile opponent = OpponentProfile::OfPeer(peer);
    opponent.Store();
    UpdateDataForUI(opponent, LoadRealOppoTeam());
    oppoSide->picture->UpdateFromFacebook(opponent.facebookId, opponent.avatarId);
    // This delay runs alongside the one that UpdateDataForUI starts for the fee. The fee goes at
    // 1.5 seconds and the load follows at 5, or at 8 in a private room, so the coins have time to
    // finish counting.
    Utility::InvokeLater(
        this, [this, conditions] { LoadGame(conditions); }, isPrivateRoom ? FRIEND_LOAD_DELAY : LOAD_DELAY);
}

// Shared by human and computer opponents. The profile is taken by value because its jersey may be
// changed here, and the caller's copy must stay as it was.
void MPScoreModeManager::UpdateDataForUI(OpponentProfile opponent, const Lineup& lineup) {
    // Two sides in the same jersey could not be told apart, so the opponent's is replaced. In the
    // league it is kept, since TeamNameOf finds the franchise by it.
    if (!IsLeagueMode() && opponent.jersey == UserJerseyId()) {
        opponent.jersey = SetNewTextureForOpponent(opponent.jersey,
                                                   CardBankManager::Instance->myJerseyCardPack.jerseyCards);
    }
    // Stored after the swap, so that the saved jersey is the one shown here.
    opponent.Store();
    friendsUserProfilePicID = opponent.avatarId;

    txt_Info->Set("FETCHING PLAYER DATA...");
    txt_Connecting->Set("MATCH FOUND");
    objPrivateRoomID->SetActive(false);
    // A friend's room may cost other than the one that the user chose.
    playerSide->stakeText->Set(EntryFee());
    oppoSide->Show(opponent, TeamNameOf(opponent), Summarise(lineup), EntryFee());
    stage->Enter(VersusStage::Side::Opponent);
    Invoke(&MPScoreModeManager::CallAfterDelay, FEE_DELAY);
}

void MPScoreModeManager::CallAfterDelay() {
    // Read once, before the payment, so that the three counters agree. With a fee of 500 both
    // stakes run from 500 down to 0 while the pot runs from 0 up to 1000.
    const int fee = EntryFee();
    PayEntryFee();

    MenuAudioManager::Instance->PlayCoinAddSound();
    collectEffect1->PlayCoinCollect(playerSide->stakeText->node, txt_WinCoinAmount->node);
    collectEffect2->PlayCoinCollect(oppoSide->stakeText->node, txt_WinCoinAmount->node);
    CountCoins(playerSide->stakeText, fee, 0);
    CountCoins(oppoSide->stakeText, fee, 0);
    CountCoins(txt_WinCoinAmount, 0, 2 * fee);
}

void MPScoreModeManager::LoadGame(const MatchConditions& conditions) {
    // A stranger who has left is the match's business: it gives the user the win.
    if (isPrivateRoom && !TheRelay().OtherPlayer())
        return ShowFriendNotAvailablePopUp("YOUR OPPONENT LEFT THE GAME.");
    // Until now the conditions live only in the delayed call, so they must be stored before the
    // scene is changed.
    conditions.Store();
    TheRelay().HoldMessages();
    Scenes::Load(scenes::LOADING_MATCH);
}

}  // namespace game
