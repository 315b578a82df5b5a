// A tournament fixture: its opponent is known beforehand, and whoever fails to turn up loses.
#include "base/clock.h"
#include "base/json.h"
#include "engine/host/preferences.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "game/screens/online/lobby/mp_score_mode_manager.h"
#include "services/backend.h"
#include "wire/tournament.h"

namespace game {
namespace {

using namespace GameData;
using services::TheBackend;

constexpr IntRange COMPUTER_WAIT{3, 9};
constexpr float LOAD_DELAY = 5;
// Both the highest league id that is accepted and the one that replaces an id out of range.
constexpr int TOP_LEAGUE = 2;

// A room whose id names no stage keeps the odds of the match before it.
void ReadComputerOdds(UserDeckManager& deck) {
    // Each early return leaves TournamentAiWinningValue as it was.
    if (deck.storeCardData.AIForTournaments.empty()) return;
    // An id of -1 or 5 becomes 2, and the change is written back to the deck, so later readers see
    // it too.
    if (deck.TournamentLeagueID < 0 || deck.TournamentLeagueID > TOP_LEAGUE)
        deck.TournamentLeagueID = TOP_LEAGUE;
    // The list may be shorter than the range of leagues: with two entries, league 2 passes the
    // check above but has no odds to read.
    if (deck.TournamentLeagueID >= std::ssize(deck.storeCardData.AIForTournaments)) return;
    const AiForTournamentsData& odds = deck.storeCardData.AIForTournaments[deck.TournamentLeagueID];
    if (const auto percent = ComputerWinPercent(odds, deck.TourneyRoomId))
        TournamentAiWinningValue = *percent;
}

// Joins the two records of a computer opponent into one profile. The records name cards by id
// while the profile holds texture ids, so each card is looked up. A card that is not found leaves
// its field at the default, and MakeSafe runs last so that it sees the finished profile.
OpponentProfile ProfileOf(const CurrentOnlineData& online, const UserPublicData& record) {
    const CardBankManager& bank = *CardBankManager::Instance;
    OpponentProfile profile{.name = online.nickName,
                            .flag = online.flagId,
                            .trophies = online.trophies,
                            .captainId = record.playing11CaptainId,
                            .avatarId = online.selectedAvatarProfilePic};
    if (const BatCard* bat = bank.BatCardWithId(record.startingBat.cardId)) profile.bat = bat->bat_texture_id;
    if (const HelmetCard* helmet = bank.HelmetCardWithId(record.startingHelmet.cardId)) {
        profile.helmet = helmet->helmet_texture_id;
    }
    if (const JerseyCard* jersey = bank.JerseyCardWithId(record.startingJersey.cardId)) {
        profile.jersey = jersey->jersey_texture_id;
    }
    profile.MakeSafe();
    return profile;
}

// Gives nothing both when the read failed and when its JSON does not make a Record, so the caller
// has one case to handle.
template <class Record>
std::optional<Record> RecordIn(const Task<Json>& read) {
    return read.Succeeded() ? FromJson<Record>(read.Result()) : std::nullopt;
}

}  // namespace

void MPScoreModeManager::StartForTournamentConnection() {
    if (!CheckReachable()) return;
    UserDeckManager& deck = *UserDeckManager::Instance;
    const TournamentStage stage = CurrentStage();
    // Must come before TournamentDifficulty, which is given the winning value that this may
    // change.
    ReadComputerOdds(deck);

    if (matchMode == KVRLive_MatchMode::TournamentPlayer) {
        // The fixture's room id serves as the private room's name, so a human fixture takes the
        // same path as a friend's match.
        friendsRoomName = deck.TourneyRoomId;
        StartPrivateConnection();
        return;
    }
    aI_DIFFICULTY = TournamentDifficulty(stage, TournamentAiWinningValue);
    StartFindingOpponent();
    StartRoutine(ConnectWithTournamentAI());
}

Routine MPScoreModeManager::ConnectWithTournamentAI() {
    co_await Seconds(static_cast<float>(COMPUTER_WAIT.Draw()));
    Preferences::SetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);

    const UserDeckManager& deck = *UserDeckManager::Instance;
    const std::string path = fmt::format("{}/{}/", wire::tournament::BotsPath(deck.TournamentId),
                                         deck.CurrentTournamentOpponentId);
    // The reads run one after the other, and both records are needed. If either is missing,
    // ConnectAI takes over and the routine ends before it touches the lines below.
    const auto record = RecordIn<UserPublicData>(co_await TheBackend().Read(path + "publicData"));
    const auto online = RecordIn<CurrentOnlineData>(co_await TheBackend().Read(path + "onlineData"));
    if (!record || !online) {
        LogWarning("no profile at {}: a stand-in plays the fixture", path);
        Preferences::SetString(MP_OPPO_SQUAD, "");
        ConnectAI();
        co_return;
    }

    hasOpponent = true;
    StopTimerCouroutine();
    Preferences::SetString(MP_OPPO_SQUAD, ToJsonText(*record));
    const OpponentProfile opponent = ProfileOf(*online, *record);
    iAIProfilePicID = opponent.avatarId;
    // This also stores the profile, so there is no separate Store here. It starts the fee's delay
    // of 1.5 seconds too, which therefore ends before the load at 5.
    UpdateDataForUI(opponent, LoadOpponentLineup());
    oppoSide->picture->LoadProfilePicForAI();
    Invoke(&MPScoreModeManager::LoadScene, LOAD_DELAY);
}

// No frame runs while the game is minimised, so the time away is taken off the countdown on return.
void MPScoreModeManager::OnTournamentFocus(bool hasFocus) {
    const DateTime now = WallClock().LocalNow();
    // Read before the next line overwrites it. On return it holds the moment of leaving, and
    // clearing it then keeps the same absence from being counted twice.
    const std::optional<DateTime> left = DateTime::Parse(Preferences::GetString(PREFS_MP_MINIMIZED_TIME));
    Preferences::SetString(PREFS_MP_MINIMIZED_TIME, hasFocus ? "" : now.ToString());
    if (!hasFocus || !left || isTimeOut || NoInternetPopup->IsActive()) return;

    // The cap is applied while the value is still a double, so a very long absence cannot overflow
    // the int. Fractions are dropped: 12.7 seconds away take off 12.
    currCountdownValue -=
        static_cast<int>(std::min<double>((now - *left).TotalSeconds(), MATCH_FIND_COUNTDOWN));
    if (currCountdownValue >= 1) return;
    // Set before the walkover is posted, so that a later return stops at the check above and does
    // not post it again.
    isTimeOut = true;
    StopAllRoutines();
    ShowFriendNotAvailablePopUp(NOT_ABLE_TO_CONNECT);
    PostWalkOver(UserDeckManager::Instance->CurrentTournamentOpponentId);
}

}  // namespace game
