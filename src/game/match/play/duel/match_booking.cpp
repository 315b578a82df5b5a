/*
 * Books what a duel changes for the user: career totals ball by ball, then the save, the
 * objectives, the league, the fixture and the analytics at its end. BookBall and BookMatch look at
 * IsLiveMatch first; outside a live match a ball books nothing and a result goes to the lifetime
 * statistics instead. In BookMatch the order matters, because the save's match count changes
 * halfway and the steps before and after it read it differently. Achievements and the opponent's
 * trophies are settled by calls of their own.
 */
#include "game/match/play/duel/match_booking.h"

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "game/match/play/scoring/ai_ball.h"
#include "game/match/play/scoring/match_statistics.h"
#include "game/match/play/scoring/score.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/player/platform/gpgs_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/quality_settings_for_game.h"
#include "game/player/store/daily_objectives.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

using enum E_EVENT_NAME;
using Achievement = GpgsManager::E_ACHIEVEMENT_ID;
using Tokens = AttributionTokens;

// A match number that gets its own event, with an attribution for some of them.
struct Milestone {
    int match;
    E_EVENT_NAME event;
    std::optional<AttributionToken> attribution;
};

constexpr Milestone MILESTONES[] = {
    {1, Match_1, Tokens::Match1CompleteAttributionId},
    {2, Match_2},
    {3, Match_3},
    {4, Match_4},
    {5, Match_5},
    {6, Match_6},
    {7, Match_7},
    {8, Match_8},
    {9, Match_9},
    {10, Match_10, Tokens::Match10CompleteAttributionId},
    {20, Match_20, Tokens::Match20CompleteAttributionId},
    {30, Match_30, Tokens::Match30CompleteAttributionId},
    {40, Match_40, Tokens::Match40CompleteAttributionId},
    {50, Match_50, Tokens::Match50CompleteAttributionId},
    {75, Match_75},
    {100, Match_100, Tokens::Match100CompleteAttributionId},
    {200, Match_200},
    {300, Match_300},
    {400, Match_400},
    {500, Match_500},
    {1000, Match_1000},
    {5000, Match_5000},
};

/// For playing and for winning, by room.
constexpr std::pair<Achievement, Achievement> ROOM_ACHIEVEMENTS[] = {
    {Achievement::PlayColomboMatch, Achievement::WinColomboMatch},
    {Achievement::PlayMumbaiMatch, Achievement::WinMumbaiMatch},
    {Achievement::PlaySydneyMatch, Achievement::WinSydneyMatch},
    {Achievement::PlayLordsMatch, Achievement::WinLordsMatch},
    {Achievement::PlayCapetownMatch, Achievement::WinCapetownMatch},
    {Achievement::PlayDubaiMatch, Achievement::WinDubaiMatch},
};

// Without a GpgsManager the achievements are passed over.
void Check(std::initializer_list<Achievement> achievements) {
    if (!GpgsManager::Instance) return;
    for (Achievement achievement : achievements) GpgsManager::Instance->CheckForAchievement(achievement);
}

/// The second match is the first without the lesson, so its overs are watched one by one.
void ReportSecondMatchOver(std::span<const int> balls) {
    constexpr std::array OVER_EVENTS{Match_2_Overs_1, Match_2_Overs_2, Match_2_Overs_3};
    // Acts only when a ball completes an over: 12 balls make 2 overs and send the second event. A
    // fourth over, such as a super over, has no event. The list must hold at least the ball just
    // played.
    const size_t overs = balls.size() / BALLS_PER_OVER;
    if (balls.size() % BALLS_PER_OVER != 0 || overs > OVER_EVENTS.size()) return;
    const int runs = std::reduce(balls.end() - BALLS_PER_OVER, balls.end());
    MyPluginManager::instance->SendEventData(OVER_EVENTS[overs - 1], {std::to_string(runs)});
}

// Flags are only ever set here, never cleared. The second objective needs its quantity within this
// one match; the first or third is met by finishing one, a friend's match counting for the third.
void TickObjectives(UserDailyObjectivesData& objectives, const DuelResult& result) {
    const std::pair<std::string_view, int> achieved[] = {
        {"FOUR", result.fours}, {"SIX", result.sixes}, {"SCORE", result.score.player.runs}};
    for (const auto& [type, quantity] : achieved) {
        if (type == objectives.objTwoType && quantity >= objectives.objTwoQty)
            objectives.objTwoComplete = true;
    }
    (IsFriendMatch() ? objectives.objThreeComplete : objectives.objOneComplete) = true;
}

/// "N-250-W-BOT-34/1-29/2"
void RememberMatch(UserDeckManager& deck, const DuelResult& result) {
    const std::string entry =
        fmt::format("{}-{}-{}-{}-{}-{}", deck.isUpgradedBeforeMatch ? "Y" : "N", CurrentRoom().entryFee,
                    result.won ? "W" : "L", IsAgainstHuman() ? "REAL" : "BOT", result.score.player.Text(),
                    result.score.opponent.Text());
    // Cleared once it is written down, so the next entry says "N" unless an upgrade sets it again.
    deck.isUpgradedBeforeMatch = false;
    deck.last8MatchesData = WithMatchAppended(deck.last8MatchesData, entry);
}

void ReportMatch(const DuelResult& result, int matchNumber) {
    MyPluginManager& platform = *MyPluginManager::instance;
    const EventData match = DescribeMatch(result.won ? "winningState_True" : "winningState_False");
    platform.SendEventData(Matches_Data, match);

    // Only an exact number matches, so match 11 sends no milestone.
    const Milestone* milestone = std::ranges::find(MILESTONES, matchNumber, &Milestone::match);
    if (milestone == std::end(MILESTONES)) return;
    platform.SendEventData(milestone->event,
                           {QualitySettingsForGame::getRAMSize(), result.score.player.Text(),
                            match.attribute_1, match.attribute_3});
    if (matchNumber == 1) platform.SendEventData(FTUE_ResultPage);
    if (milestone->attribution) platform.AttributionTriggerEvent(*milestone->attribution);
}

/// A win counts from the second match and a loss from the third, and only against the computer.
/// Owed before the save counts the match, and sent only once it does.
void ScoreInLeague(bool won, int earlierMatches) {
    if (!LeaderBoardManager::Instance || IsAgainstHuman() || IsTournamentMatch()) return;
    // With no earlier match neither result counts; with one, a win does and a loss does not.
    if (earlierMatches < (won ? 1 : 2)) return;
    // A loss is still passed on, with 0 coins.
    const int coins = won ? Preferences::GetInt(GameData::S_PREFS_TOTAL_COINS_WINVALUE) : 0;
    LeaderBoardManager::Instance->UpdateUserScoreInLeaderboard(coins, earlierMatches + 1);
}

/// The winner reports a fixture, and the user does it for a computer that beat him.
void ReportFixture(const DuelResult& result) {
    const bool isAgainstComputer = GameData::matchMode == GameData::KVRLive_MatchMode::TournamentLocal;
    // A user who lost to a human stays silent, since the winner's side reports; two reports would
    // name the same fixture twice.
    if (!result.won && !isAgainstComputer) return;
    const std::string winner =
        result.won ? BackendManager2::GetUserID() : UserDeckManager::Instance->CurrentTournamentOpponentId;
    // A match cut short is posted with its winner alone, without scores.
    if (result.wasCutShort) return PostWalkOver(winner);

    const std::string own = result.score.player.Text();
    const std::string theirs = result.score.opponent.Text();
    // The winner's score goes first: a user who lost with 34/1 against 36/2 posts "36/2" and then
    // "34/1".
    PostResult(CurrentFixtureResult(winner, result.won ? own : theirs, result.won ? theirs : own));
}

// The counts are stored as text, and text that is not a number counts as 0.
int StoredCount(const char* key) {
    return ParseInt(Preferences::GetString(key)).value_or(0);
}

/// The offline road's record, as its two-innings matches keep it.
void BookOfflineMatch(const DuelResult& result) {
    // The other side's innings supplies the user's bowling figures: the balls they faced are those
    // he bowled, and the wickets they lost are those he took.
    const DuelInnings& own = result.score.player;
    const DuelInnings& theirs = result.score.opponent;
    AddToLifetimeStatistics({.playerTeamRunsScore = own.runs,
                             .playerTeamBallsFaced = own.balls,
                             .playerTeamFoursHit = result.fours,
                             .playerTeamSixersHit = result.sixes,
                             .playerTeamBallsBowled = theirs.balls,
                             .playerTeamWicketsTaken = theirs.wickets},
                            result.won ? MatchVerdict::Win : MatchVerdict::Loose, GameData::QUICK_MATCH);
}

}  // namespace

bool IsLiveMatch() {
    return UserDeckManager::Instance->isInGame;
}

// Expects the whole innings with the latest ball last; it must not be empty. Call it once for each
// ball, since it adds to running totals.
void BookBall(std::span<const int> balls) {
    if (!IsLiveMatch()) return;
    UserDeckManager& deck = *UserDeckManager::Instance;
    // One match already counted means that the second is being played.
    if (deck.TotalMatches == 1) ReportSecondMatchOver(balls);

    const int runs = balls.back();
    // A wicket returns early, so its value never reaches TotalRuns.
    if (runs == WICKET_VALUE || runs == DOUBLED_WICKET_VALUE) {
        ++deck.TotalWickets;
        return;
    }
    deck.TotalRuns += runs;
    // 8 is a four under double runs and 12 a six. Each still counts as one boundary, though the
    // doubled runs go into the total.
    if (runs == 4 || runs == 8) {
        ++deck.TotalFours;
        Check({Achievement::Hit1000Fours, Achievement::Hit100Fours});
    } else if (runs == 6 || runs == 12) {
        ++deck.TotalSixes;
        ++deck.AchievementEventProgressValue;
        Check({Achievement::Hit10000Sixes, Achievement::Hit1000Sixes, Achievement::Hit100Sixes});
    }
}

void BookMatch(const DuelResult& result) {
    if (!IsLiveMatch()) return BookOfflineMatch(result);
    UserDeckManager& deck = *UserDeckManager::Instance;
    // This has to read TotalMatches before the match is counted below, or the first win would
    // already pass for a second match.
    ScoreInLeague(result.won, deck.TotalMatches);
    {
        // One change of the save: killed before it, the match is the loss that entering it booked; after it,
        // its result, and never both.
        const auto held = deck.HoldSaves();
        if (deck.isFtue1_Complete && deck.isFtueComplete) TickObjectives(CurrentObjectives(), result);
        RememberMatch(deck, result);
        if (BackendManager2::Instance && BackendManager2::Instance->isFromDeepLink)
            BackendManager2::Instance->ResetDeepLinking();
        // The match is not yet counted here, hence the 1 added to get its number.
        ReportMatch(result, deck.TotalMatches + 1);
        if (IsTournamentMatch()) ReportFixture(result);

        const int runs = result.score.player.runs;
        deck.isGamePlayStarted = false;
        result.won ? deck.MatchWin(runs) : deck.MatchLose(runs);
        deck.MatchCompletedFromRoomId(result.won, runs);
        // By now the count includes this match, so 1 means the first one has just ended, and the
        // first-match flags are settled within the same save.
        if (deck.TotalMatches == 1) {
            deck.startWithFtue = false;
            deck.isFtue1_Complete = true;
            deck.firstInstallVersion = Application::version;
        }
        deck.SaveData();
    }
    // Stands after the block so that the held save is released before the league score goes out.
    if (LeaderBoardManager::Instance) LeaderBoardManager::Instance->PushOwedIfIdle();
}

// Hands over every achievement that this match could advance; nothing is counted here. Tournament
// matches are kept out of the friends' achievements.
void ReportAchievements(const DuelResult& result) {
    using enum Achievement;
    const bool isFriendly = IsFriendMatch() && !IsTournamentMatch();
    if (isFriendly && result.won) Check({WinFriendsMatch});
    // A room beyond the table has no achievements of its own, and the check keeps the index in
    // range.
    if (const size_t room = UserDeckManager::Instance->CurrentPlayRoomIndex;
        room < std::size(ROOM_ACHIEVEMENTS)) {
        Check({ROOM_ACHIEVEMENTS[room].first});
        if (result.won) Check({ROOM_ACHIEVEMENTS[room].second});
    }
    Check({Play10000Matches, Play1000Matches, Play500Matches, Play100Matches, Play10Matches, FirstMatch});
    if (isFriendly) {
        Check({Play10000FriendsMatch, Play1000FriendsMatch, Play100FriendsMatch, Play10FriendsMatch,
               Play500FriendsMatch, PlayOneFriendsMatch});
    }
    if (result.won) Check({FirstVictory});
}

// Returns the opponent's trophies after the match. The stored counts change only when the user
// beats a human, so call it once per match: a second call could deduct again.
int SettleOpponentTrophies(bool userWon) {
    using namespace GameData;
    const RoomInfo& room = CurrentRoom();
    const int total = StoredCount(MP_OPPO_TROPHY);
    // Against the computer the total may not fall below zero: 10 trophies less 20 give 0.
    if (!IsAgainstHuman()) return std::max(0, total + (userWon ? -room.loseTrophyAmt : room.winTrophyAmt));

    const int inRoom = StoredCount(MP_OPPO_CURRENTSTADIUM_TROPHY);
    // The gain stops at the room's maximum: with a maximum of 100, 95 held in the room and 10 for
    // a win, only 5 are added. A full room adds none.
    if (!userWon) return total + std::clamp(room.maxTrophyAmt - inRoom, 0, room.winTrophyAmt);
    // The loss can take no more than the opponent has, in this room or overall: with 8 in the
    // room, 50 in total and 10 to lose, 8 go, leaving 0 and 42.
    const int lost = std::min({inRoom, total, room.loseTrophyAmt});
    Preferences::SetString(MP_OPPO_CURRENTSTADIUM_TROPHY, std::to_string(inRoom - lost));
    Preferences::SetString(MP_OPPO_TROPHY, std::to_string(total - lost));
    return total - lost;
}

// The caller chooses the first attribute, as ReportMatch does with the result; the rest describe
// the current room and the kind of opponent, and are read when it is called.
EventData DescribeMatch(std::string first) {
    return {std::move(first), CurrentRoom().roomName, fmt::format("IsMultiplayerMatch_{}", IsAgainstHuman()),
            fmt::format("isFacebookFriend_{}", IsFriendMatch())};
}

}  // namespace game
