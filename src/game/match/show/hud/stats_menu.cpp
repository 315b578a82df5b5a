/*
 * Shows how a match ended, works out the coins and points it earned and pays them into the
 * player's totals. SetResult has to come before the reward setters and Show, because they read the
 * won and tied flags it leaves. The free functions calculate the amounts, ShowCoins and ShowXPs
 * keep and print them, and Credit pays whatever has not been paid. The three ways out, Restart,
 * Home and GoToTournamentFixtures, settle the credit and the match state before Leave loads the
 * next scene.
 */
#include "game/match/show/hud/stats_menu.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/in_game_offer_handler.h"
#include "game/match/show/hud/rate_us_script.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

constexpr std::array RATING_MILESTONES{1, 6, 12, 25, 50, 75};
constexpr int OFFERS_EVERY = 3;
constexpr int LIVE_EVENTS_LOSS_SHARE = 8;
constexpr int CAREER_COINS_PER_RUN = 5;
constexpr int CAREER_MOM_COINS = 150;
constexpr int CAREER_MOM_XPS = 50;

// A format missing from this table makes the next button lead home instead of to fixtures.
constexpr std::pair<int, std::string_view> FIXTURES_SCENES[] = {
    {GameData::PLC, "SceneFixtures_PLC"},
    {GameData::PPL, "SceneFixtures_PPL"},
    {GameData::BSL, "SceneFixtures_BSL"},
    {GameData::APL, "SceneFixtures_APL"},
    {GameData::WORLD_CUP_50, "SceneFixtures_WORLD_CUP_50"},
    {GameData::WORLD_CUP_20, "SceneFixtures_WORLD_CUP_20"},
    {GameData::ASIA_CUP, "SceneFixtures_ASIA_CUP"},
    {GameData::COF, "SceneFixtures_COF"},
    {GameData::AUCTION_PLC, "SceneFixtures_AuctionPLC"},
    {GameData::ODI_SERIES, "SceneFixtures_ODISeries"},
    {GameData::NEWWORLDCUP50, "SceneFixtures_NEWWORLDCUP50"},
};

int StoredFormat() {
    // With no format stored, the match counts as a quick match.
    return Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
}

int LiveEventsCoins(bool won, int liveEventsReward) {
    // Whole-number division drops the rest: a reward of 100 pays 12 for a loss. A tie is paid as a
    // loss, since it is not a win.
    return won ? liveEventsReward : liveEventsReward / LIVE_EVENTS_LOSS_SHARE;
}

int BoundaryCoins(int fours, int sixes) {
    return fours * GameData::MATCH_REWARD_FOR_FOUR + sixes * GameData::MATCH_REWARD_FOR_SIXER;
}

/// Half of a whole number of coins, an odd one rounded to the even neighbour.
int HalfToEven(int coins) {
    // Only an odd number of coins needs rounding, and its truncated half goes up just when that
    // half is odd: 25 gives 12 and stays, 35 gives 17 and becomes 18.
    const int half = coins / 2;
    return coins % 2 != 0 && half % 2 != 0 ? half + 1 : half;
}

}  // namespace

int MatchCoinsEarned(int difficulty, int totalOvers, int fours, int sixes, bool won, int format,
                     int liveEventsReward) {
    // Live events leave here, so difficulty, overs and boundaries have no effect on their reward.
    if (format == GameData::LIVE_EVENTS) return LiveEventsCoins(won, liveEventsReward);
    // A win over 5 overs is worth 5 x 10 x 6 = 300. With 3 fours and a six, 9 more, difficulty 2
    // pays 2 x 309 = 618; without the win it pays 18.
    const int winning = won ? totalOvers * GameData::MATCH_WINNING_REWARD_PER_BALL * BALLS_PER_OVER : 0;
    return difficulty * (winning + BoundaryCoins(fours, sixes));
}

int MatchXPsEarned(int runs, int wickets, int difficulty, bool won) {
    // Difficulty multiplies the runs of a win and leaves the wickets alone: 120 runs and 4 wickets
    // at difficulty 3 give 12 + 360 = 372, but 132 for a loss or a tie.
    return wickets * 3 + runs * (won ? difficulty : 1);
}

int MyCareerCoinsEarned(int difficulty, int runs, int fours, int sixes, bool isMoM, bool won, bool tied,
                        int format, int liveEventsReward) {
    if (format == GameData::LIVE_EVENTS) return LiveEventsCoins(won, liveEventsReward);
    const int base = tied ? HalfToEven(runs * CAREER_COINS_PER_RUN) : runs * CAREER_COINS_PER_RUN;
    // The award is added after the multiplication, so difficulty does not raise it. A tie with 7
    // runs, one of the shots a four, at difficulty 2 gives 2 x (18 + 2) = 40, and 190 with the
    // award.
    return difficulty * (base + BoundaryCoins(fours, sixes)) + (isMoM ? CAREER_MOM_COINS : 0);
}

int MyCareerXPsEarned(int runs, int fours, int sixes, bool isMoM) {
    return runs + fours * 2 + sixes * 3 + (isMoM ? CAREER_MOM_XPS : 0);
}

bool IsRatingMilestone(int matchesWon) {
    // Only an exact count matches, so a record that passes 6 without a prompt has to wait for 12.
    return std::ranges::find(RATING_MILESTONES, matchesWon) != RATING_MILESTONES.end();
}

ResultButtons ResultButtonsFor(int format, bool won) {
    // A tie also offers the restart, as only a win takes it away.
    if (format == GameData::QUICK_MATCH || format == GameData::TEST)
        return {.quickMatchPanel = true, .tournamentPanel = false, .restart = !won};
    const bool liveEvents = format == GameData::LIVE_EVENTS;
    // Live events borrow the quick match panel but never get its restart button.
    return {.quickMatchPanel = liveEvents, .tournamentPanel = !liveEvents, .restart = false};
}

std::string_view FixturesSceneOf(int format) {
    for (const auto& [listed, scene] : FIXTURES_SCENES) {
        if (listed == format) return scene;
    }
    return {};
}

REGISTER_CONTROLLER(StatsMenu);

void StatsMenu::OnBind() {
    OnClick("restart", &StatsMenu::Restart);
    OnClick("home", &StatsMenu::Home);
    OnClick("tournamentHome", &StatsMenu::Home);
    OnClick("next", &StatsMenu::GoToTournamentFixtures);
    OnClick("noInternetOk", &StatsMenu::CloseNoInternetPopup);
}

void StatsMenu::OnUpdate() {
    if (PanelNoInternetPopup->IsActiveSelf() && Input::WasKeyReleased(Key::Escape)) CloseNoInternetPopup();
}

void StatsMenu::SetResult(Result result) {
    curMatchResult = result;
    isPlayerWon = result == Result::Win;
    isMatchTie = result == Result::Tied;
    switch (result) {
        case Result::Tied: SetResultSprite("UI/Banners/tie"); break;
        case Result::Loose: SetResultSprite("UI/Banners/you_lose"); break;
        case Result::Win: SetResultSprite("UI/Banners/you_win"); break;
    }
    // This must follow the flags above, because the restart button depends on isPlayerWon.
    EnableResultButtons();
}

void StatsMenu::EnableResultButtons() {
    const ResultButtons shown = ResultButtonsFor(StoredFormat(), isPlayerWon);
    PanelQMResult->SetActive(shown.quickMatchPanel);
    PanelTournamentResult->SetActive(shown.tournamentPanel);
    RestartButton->SetActive(shown.restart);
}

void StatsMenu::SetInfo(const std::string& infoText, const std::string& MOMText,
                        const std::string& playerTeam, const std::string& oppoTeam,
                        const std::string& winningTeam) {
    info->SetLiteral(ToUpper(infoText));
    MOM->SetLiteral(MOMText);
    // Text of nothing but spaces counts as empty and hides its holder.
    MOMHolder->SetActive(!Trim(MOMText).empty());
    playerTeamId = playerTeam;
    oppoTeamId = oppoTeam;
    winningTeamId = winningTeam;
    infoHolder->SetActive(!Trim(infoText).empty());
}

void StatsMenu::SetHeader(int totalOvers, const std::string& format, const std::string& difficulty) {
    heading.ShowTerms(totalOvers, format, difficulty);
}

void StatsMenu::SetTeam(const std::string& team1Name, const std::string& team1Flag,
                        const std::string& team2Name, const std::string& team2Flag) {
    ShowSide(*heading.team1, team1Name, team1Flag);
    ShowSide(*heading.team2, team2Name, team2Flag);
}

void StatsMenu::SetTeamScores(const std::string& team1Score, const std::string& team2Score) {
    heading.team1->Find<Text>("score")->Set(team1Score);
    heading.team2->Find<Text>("score")->Set(team2Score);
}

// At most one of the rating prompt and the gift opens in a call, the rating first, and the offers
// wait behind both. The rating flag is not set back in this class, so once the prompt has been
// shown, gift and offers stay away for as long as this object lives.
void StatsMenu::Show(bool show) {
    node->SetActive(show);
    PanelTopBar->SetActive(show);
    if (!show) return;
    // The record read here does not count this match yet: the statistics are saved after the screen shows.
    if (isPlayerWon && Preferences::GetInt("PREFS_RATED", 0) == 0 &&
        IsRatingMilestone(Preferences::GetInt("S_MATCHES_WON", 0))) {
        rateusScript->ShowRatePopUp();
        isRatingVisible = true;
    }
    // Without a listener nobody would report the gift closed, and its flag would hold back the
    // offers for good.
    if ((isPlayerWon || isMatchTie) && !isRatingVisible && giftOffered.HasListeners()) {
        // The flag is set before the event, so a listener that calls GiftClosed straight away
        // leaves it cleared.
        isGiftVisible = true;
        giftOffered();
    }
    CheckForOffersPanel();
}

void StatsMenu::GiftClosed() {
    isGiftVisible = false;
    CheckForOffersPanel();
}

void StatsMenu::CheckForOffersPanel() {
    if (isRatingVisible || isGiftVisible) return;
    // A stored count of 0 passes as well as 3, 6 and 9.
    if (Preferences::GetInt("S_MATCHES_PLAYED", 0) % OFFERS_EVERY != 0) return;
    inGameOfferHandler->ShowOffers();
}

void StatsMenu::SetPlayerTeamScoreInfo(int difficulty, int totalOvers, int foursHit, int sixersHit) {
    SetRewardPoints(difficulty, totalOvers, foursHit, sixersHit);
    // The event carries the points as they stand now, so SetXPsEarned has to run first if they are
    // to be this match's.
    earningsCounted(coinsEarned, xpsEarned);
}

void StatsMenu::SetRewardPoints(int difficulty, int totalOvers, int foursHit, int sixersHit) {
    // The stored live reward is passed for every format, but the calculation uses it for live
    // events alone.
    ShowCoins(MatchCoinsEarned(difficulty, totalOvers, foursHit, sixersHit, isPlayerWon, StoredFormat(),
                               Preferences::GetInt("PREFS_LIVEEVENTS_CUR_REWARDS", 0)));
}

void StatsMenu::SetXPsEarned(int runs, int wickets, int difficulty) {
    ShowXPs(MatchXPsEarned(runs, wickets, difficulty, curMatchResult == Result::Win));
}

void StatsMenu::SetMyCareerPlayerScoreInfo(int difficulty, int /*ballsFaced*/, int runs, int fours, int sixes,
                                           bool isMoM) {
    SetMyCareerRewardPoints(difficulty, runs, fours, sixes, isMoM);
    earningsCounted(coinsEarned, xpsEarned);
}

void StatsMenu::SetMyCareerRewardPoints(int difficulty, int runs, int fours, int sixes, bool isMoM) {
    ShowCoins(MyCareerCoinsEarned(difficulty, runs, fours, sixes, isMoM, isPlayerWon, isMatchTie,
                                  StoredFormat(), Preferences::GetInt("PREFS_LIVEEVENTS_CUR_REWARDS", 0)));
}

void StatsMenu::SetMyCareerXPsEarned(int runs, int fours, int sixes, bool isMoM) {
    ShowXPs(MyCareerXPsEarned(runs, fours, sixes, isMoM));
}

void StatsMenu::ShowCoins(int coins) {
    coinsEarned = coins;
    txtCoinsEarned->Set(coinsEarned);
    Credit();
}

void StatsMenu::ShowXPs(int xps) {
    xpsEarned = xps;
    txtXPEarned->Set(fmt::format("+{}", xpsEarned));
    Credit();
}

void StatsMenu::Credit() {
    // Paying the difference makes repeated calls harmless to the total: 100 shown and then 130
    // pays 100 and then 30, and showing 130 again pays nothing. A lower figure gives a negative
    // amount, which is passed on as it is.
    if (const int owed = coinsEarned - std::exchange(coinsCredited, coinsEarned); owed != 0)
        PreferenceUtility::AddCoins(owed);
    if (const int owed = xpsEarned - std::exchange(xpsCredited, xpsEarned); owed != 0)
        PreferenceUtility::AddXPs(owed);
}

void StatsMenu::Leave(std::string_view scene, bool menuMusic) {
    MiscManager::PlayButtonClickSound();
    // The popup may have stopped time, and the next scene must not start at a standstill.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    if (menuMusic) MiscManager::StartBGM();
    Scenes::Load(scene);
}

void StatsMenu::Restart() {
    // ShowCoins and ShowXPs have paid already, so this finds something owed only if a figure
    // changed without them.
    Credit();
    CurrentShow().matchManager->ClearMatchState();
    Leave(scenes::LOADING_MATCH);
}

void StatsMenu::Home() {
    Credit();
    CurrentShow().matchManager->UpdateTournamentResult();
    Preferences::SetInt("PREFS_MYCAREER_LEVELANIM", 0);
    Leave(scenes::LOADING_HOME);
}

void StatsMenu::GoToTournamentFixtures() {
    Credit();
    CurrentShow().matchManager->UpdateTournamentResult();
    // The view points at text in the constant table, so it is still valid when the scene is
    // loaded.
    const std::string_view fixtures = FixturesSceneOf(StoredFormat());
    // No fixtures scene exists in this game; a format that would have one goes home.
    Leave(fixtures.empty() || !Scenes::Exists(fixtures) ? scenes::LOADING_HOME : fixtures, true);
}

void StatsMenu::ShowNoInternetPopup(const std::string& infoText, bool isPauseOn) {
    txtNoInternetInfo->Set(ToUpper(infoText));
    PanelNoInternetPopup->SetActive(true);
    if (isPauseOn) Time::SetScale(0);
}

void StatsMenu::CloseNoInternetPopup() {
    // The default pace is set whether or not the popup was the one to stop time.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    PanelNoInternetPopup->SetActive(false);
}

}  // namespace game
