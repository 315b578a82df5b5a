/*
 * Answers questions about the match in progress and does the small jobs around it: notices,
 * screenshots, the pause menu and the records left at its end. Scores are read through `Book()` at
 * each call, so the manager needs no copy that could fall behind the score controller. The kind of
 * match is judged from `matchFormat`, the player's team type and stored preferences. At the end,
 * the book is summed up into the lifetime statistics, and the match is taken out of the saved
 * ones.
 */
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/core/stadium_parts.h"
#include "game/match/play/fielding/field_panel.h"
#include "game/match/play/officials/tutorial_switch.h"

#include "base/clock.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets.h"
#include "game/match/play/bowling/bowler_choice.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/career_tables.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

constexpr float NOTICE_TIME = 2;

bool IsOneOf(const std::string& text, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

// Relies on the list being ranked best first. An empty list, or a first id of zero or less, gives
// -1, so a caller must check for that before looking the player up.
int FirstId(const std::vector<Score::BowlersInfo>& bowlers) {
    return !bowlers.empty() && bowlers.front().id > 0 ? bowlers.front().id : -1;
}

}  // namespace

const Score& MatchManager::Book() const {
    return scene.scoreController->GetScore();
}

// In multiplayer the kit follows the role: the batting side wears the user's and the bowling side
// the opponent's, whatever `playerTeam` is. Otherwise what counts is whether `side` is the user's
// own.
Kit MatchManager::SideKit(TeamRole side) const {
    if (IsMultiplayerMode()) return side == TeamRole::Batting ? Kit::OfUser() : Kit::OfOpponent();
    return Kit::OfTeam(side == playerTeam);
}

// The book's word alone is not enough: after a ball of any type but a good one, the over stays
// open even if the book reports a new one. `None` lets the check pass when no type is set.
bool MatchManager::IsOver() const {
    return scene.scoreController->IsNewOver() &&
           (ballType == BallType::None || ballType == BallType::GoodBall);
}

std::string MatchManager::GetOpponentTeamType() {
    return Preferences::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
}

bool MatchManager::IsMyCareerBatsmanRetired() {
    return Preferences::GetInt(GameData::S_MYCAREER_RETIRED) == 1;
}

bool MatchManager::IsDressingRoomCelebMatch() {
    return IsOneOf(GetPlayerTeamType(), {"ODI", "BSL", "PPL", "PLC", "U19"});
}

bool MatchManager::IsStreetMatch() const {
    return matchFormat == GameData::MY_CAREER_MATCH && GetPlayerTeamType() == "STREET";
}

// With no stadium stored, the default "1" is not in the list, so the answer is false.
bool MatchManager::IsNonProfMatch() const {
    return matchFormat == GameData::MY_CAREER_MATCH &&
           IsOneOf(Preferences::GetString(GameData::PREFS_SELECTED_STADIUM, "1"), {"3", "12", "13"});
}

std::string MatchManager::GetTeamRunInfo(const std::string& teamId) const {
    const Score::Team& side = Book().GetTeam(teamId);
    const int overs = side.totalBallsFaced / BALLS_PER_OVER;
    const int balls = side.totalBallsFaced % BALLS_PER_OVER;
    // A part of an over beyond the limit is shown as the full allotment. At six balls an over in a
    // 20-over match, 118 balls read 19.4, while 123 divide into 20 and 3 and read 20.0.
    const bool overrun = overs >= totalOvers && balls > 0;
    return fmt::format("{}/{}{} in {}.{} Overs", side.totalRunsSecured, side.totalWicketsLost,
                       side.declared ? " DEC" : "", overrun ? totalOvers : overs, overrun ? 0 : balls);
}

std::string MatchManager::GetBattingTeamScoreText() const {
    return GetTeamRunInfo(Book().GetBattingTeam().id);
}

std::string MatchManager::GetBowlingTeamScoreText() const {
    return GetTeamRunInfo(Book().GetBowlingTeam().id);
}

// The order of the opponents' list decides who comes in next. A player with no line on the batting
// card is passed over, as is one who is out or already playing; 0 means that nobody is left.
int MatchManager::GetNextAIBatsmanId() const {
    for (const Player& player : gamePlayers->GetMyOpponentTeamPlayers()) {
        const Score::BatsmanScore* line = Book().GetBatsmenScore().Find(player.id);
        if (line && !line->isOut && !line->isPlaying) return player.id;
    }
    return 0;
}

// Starts from the default rate for the match's length and difficulty, then sets the batting side's
// batting rank against the other side's bowling rank. The order of the arguments therefore
// matters.
float MatchManager::PotentialRunRate(const Team& batting, const Team& bowling) const {
    return AutoScore::GetPotentialRunRate(batting.battingRank, bowling.bowlingRank,
                                          AutoScore::GetDefaultRunRate(matchOvers, matchDifficulty));
}

float MatchManager::GetMyTeamPotentialRunRate() const {
    return IsPlayerTeamBowling()
               ? 0
               : PotentialRunRate(gamePlayers->GetMyOpponentTeam(), gamePlayers->GetMyCurrentTeam());
}

int MatchManager::GetTopWicketTakerId(const std::string& teamId) const {
    return FirstId(Book().GetTopWicketTakers(teamId));
}

int MatchManager::GetTopEconomicalBowlerId(const std::string& teamId) const {
    return FirstId(Book().GetTopEconomicalBowlers(teamId));
}

const Score::BatsmanScore& MatchManager::GetStrikerPlayerScoreInfo() const {
    return Book().GetBatsmanScore(Book().Striker().id);
}

bool MatchManager::IsDugoutEligible() const {
    return !IsOneOf(GetPlayerTeamType(), {"STREET", "SCHOOL", "CLUB"}) &&
           !IsReachedHalfCentury(GetStrikerScore());
}

void MatchManager::EnableBowlerCam() {
    // A field panel opened meanwhile keeps its view from above; closing it flies back to the bowler.
    if (scene.fielderController->fieldPanel->IsActive()) return;
    scene.cameras->EnableBowlerCamera();
}

void MatchManager::SetWrongDirectionText(const std::string& text) {
    textWrongDirection->Find<Text>("label")->Set(text);
    textWrongDirection->SetActive(true);
    // The notice takes itself down, so a caller only has to show it.
    Invoke(&MatchManager::DisableText, NOTICE_TIME);
}

void MatchManager::DisableText() {
    textWrongDirection->SetActive(false);
}

void MatchManager::EnableCheerOnHittingBoundary(int runs, bool is2xActive) {
    // A boundary counts at twice its value, or at its plain value when runs are not doubled. So 8
    // is always a four, but 4 is one only without `is2xActive`, since with it 4 is two runs
    // doubled.
    const auto isWorth = [&](int boundary) {
        return runs == 2 * boundary || (runs == boundary && !is2xActive);
    };
    if (!isWorth(4) && !isWorth(6)) return;
    // Fours come as 4 or 8 and sixes as 6 or 12, so no total fits both, and one that fails the
    // test for four here must be a six.
    for (const auto& board : FindAllOfType<BoundaryBoard>())
        isWorth(4) ? board->SetValueFor4() : board->SetValueFor6();
}

// Works by exclusion, so a format added later counts as proper until it is named here.
bool MatchManager::IsProperMatch() const {
    using namespace GameData;
    return matchFormat != MY_CAREER_MATCH && matchFormat != MULTIPLAYER_SCORE && matchFormat != CHALLENGES;
}

bool MatchManager::IsPauseMenuActive() const {
    return scene.screens->IsPauseMenuShown();
}

void MatchManager::TakeAShot() {
    StartRoutine(TakeScreenshot());
}

Routine MatchManager::TakeScreenshot() {
    // Read before the wait below, so the name tells when the shot was asked for.
    const base::CalendarDate now = base::WallClock().LocalNow().Calendar();
    const std::string name = fmt::format("SS{:02}-{:02}-{:04}-{:02}-{:02}-{:02}.png", now.day, now.month,
                                         now.year, now.hour, now.minute, now.second);
    // The capture waits until the frame is finished; earlier, the screen could be only partly
    // drawn.
    co_await EndOfFrame();
    const Bitmap screen = Renderer::Capture({Vec2(0), Application::screenSize});
    WriteFile(Application::profileFolder / name, EncodePng(screen));
}

void MatchManager::OnPause() {
    scene.screens->ShowPauseMenu();
}

void MatchManager::SaveMatchAndExit() {
    Scenes::Load(scenes::LOADING_HOME);
}

// Meant for one call per finished match, since each call hands the totals on to the lifetime
// figures again.
MatchStatistics MatchManager::SaveMatchStats(MatchVerdict verdict) {
    const MatchStatistics match = SumUpMatch(Book(), gamePlayers->GetMyCurrentTeam().id);
    AddToLifetimeStatistics(match, verdict, matchFormat);
    return match;
}

// Loads all the saved matches, drops the current one and writes the rest back, so the others are
// kept.
void MatchManager::ClearMatchState() {
    const MatchStateSaver file;
    auto savedMatches = file.LoadMatchState();
    MatchStateSaver::RemoveCurrentMatchData(savedMatches);
    file.SaveMatchState(savedMatches);
}

void MatchManager::UpdateTournamentResult() {
    if (matchFormat != GameData::CHALLENGES && matchFormat != GameData::MY_CAREER) ClearMatchState();
}

void MatchManager::UpdateMyCareerResult() {
    if (matchFormat != GameData::CHALLENGES) ClearMatchState();
}

// Cases 1 to 4 are progress and 5 to 8 the targets in the same order, so the target for `i` is at
// `i + 4`: 2 gives the sixes so far, 6 the sixes wanted. Progress is the stored figure plus this
// match's line, except in case 3, which is the stored figure alone.
int MatchManager::getCareerMatchData(int i) const {
    const Score::BatsmanScore* found = Book().GetBatsmenScore().Find(CAREER_BATSMAN_ID);
    // He may have no line on the batting card, and a default one then takes its place.
    const Score::BatsmanScore line = found ? *found : Score::BatsmanScore{};
    switch (i) {
        case 1: return career.MyCareerCurFours + line.fours;
        case 2: return career.MyCareerCurSixers + line.sixes;
        case 3: return career.MyCareerCurMOM;
        case 4: return career.MyCareerCurRuns + line.runs;
        case 5: return career.MyCareerTargetFours;
        case 6: return career.MyCareerTargetSixers;
        case 7: return career.MyCareerTargetMOM;
        case 8: return career.MyCareerTargetRuns;
        default: return 0;
    }
}

int MatchManager::GetMyPlayerBattingSkill() {
    return GameData::MYCAREER_INIT_BATTING_SKILL;
}

int MatchManager::GetMyPlayerBowlingSkill() {
    return GameData::MYCAREER_INIT_BATSMAN_BOWLING_SKILL;
}

}  // namespace game
