// From the shut curtain to the first ball, and the choice of each new batsman and bowler.
#include "base/random.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/stadium_parts.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/tutorial_switch.h"

#include <utility>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/controls/visual_joystick_controller.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/core/time_of_day.h"
#include "game/match/play/innings/match_stage.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

// The delay between the call to OpenCurtain and BeginMatch.
constexpr float CURTAIN_TIME = 3;
// How long a duel's introduction stays up before ShowBowlerSelections is invoked. Other matches
// wait for the callbacks of the entry scenes instead.
constexpr float INTRO_TIME = 12;

/// In the order of `MatchOvers`. Any other number of overs is taken for the first.
constexpr std::array OVER_CLASSES{50, 20, 15, 10, 5, 4, 3, 2, 1};

/// Which introduction the commentators give him.
int BowlerKind(const Player& bowler) {
    // The result goes to OnIntroBowler as a plain int, so the order of these names matters: an
    // all-rounder is 0 and a spinner is 3.
    enum { ALL_ROUNDER, STAR, PACE, SPIN };
    constexpr int STAR_GRADE = 2;
    constexpr int STAR_CHANCE = 70;
    if (bowler.battingSkill >= SPECIALIST_SKILL && bowler.bowlingSkill >= SPECIALIST_SKILL)
        return ALL_ROUNDER;
    // Chance decides here, so the same star may be introduced by his bowling type about 30 times
    // in 100. An all-rounder has already returned above, whatever his grade.
    if (bowler.gradeVal >= STAR_GRADE && RandomInt(0, 100) < STAR_CHANCE) return STAR;
    // A type whose text does not contain "fast" counts as spin, whatever else it says.
    return Contains(bowler.bowlingType, "fast") ? PACE : SPIN;
}

}  // namespace

MatchManager::MatchManager(Ref<XMLGamePlayers> gamePlayers, Ref<Node> hud, MatchFacts& facts)
    : gamePlayers(gamePlayers),
      freeHitLabel(hud->Find("freeHit")),
      textWrongDirection(hud->Find("wrongDirection")),
      facts(facts) {
    // Loaded before IsMultiplayerMode is asked below, so that matchFormat already holds the stored
    // choice.
    LoadMatchSetting();
    // A duel cannot wait for one player.
    const Ref<Button> pause = hud->Find<Button>("pause");
    pause->SetActive(!IsMultiplayerMode());
    pause->clicked.Add(this, &MatchManager::OnPause);

    const Ref<Node> info = LoadLayout("match/match_info");
    txtGeneralInfo = info->Find<Text>("generalInfo");
    skipUI = info->Find("skip");
}

// Copies the stored choices into members when the manager is built. The match time and, for a
// duel, the team ids are read from the preferences again later, so a change made in between
// reaches those readers but not these members.
void MatchManager::LoadMatchSetting() {
    using namespace GameData;
    totalWickets = Preferences::GetInt(PP_TOTAL_WICKETS, MAX_WICKETS);
    matchFormat = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    playerTeamId = Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM);
    oppoTeamId = Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM);

    // The preference holds a number of overs, and its place in the table becomes the enum value. A
    // stored 20 is found at index 1, giving totalOvers 20 and matchOvers 1; a stored 7 is not
    // found, so it gives 50 and 0.
    auto overClass = std::ranges::find(OVER_CLASSES, Preferences::GetInt(PREFS_MATCH_OVERS, 1));
    if (overClass == OVER_CLASSES.end()) overClass = OVER_CLASSES.begin();
    totalOvers = *overClass;
    matchOvers = static_cast<MatchOvers>(overClass - OVER_CLASSES.begin());

    difficulty = Preferences::GetInt(PREFS_MATCH_DIFFICULTY, DIFF_EASY);
    // The subtraction makes DIFF_EASY the enum's zero. A stored number outside the range leaves
    // matchDifficulty as it was.
    if (difficulty >= DIFF_EASY && difficulty <= DIFF_HARD)
        matchDifficulty = static_cast<MatchDifficulty>(difficulty - DIFF_EASY);

    if (matchFormat == QUICK_MATCH) Preferences::SetInt("PREFS_QUCIKMATCH_FEE", 0);
    Preferences::SetString(PREFS_LAST_SAVED_RAIN_TIME, "");
    // The current time starts as the chosen one; SetMatchLighting overwrites it when an innings
    // begins.
    Preferences::SetInt(PREFS_CUR_MATCH_TIME, Preferences::GetInt(PREFS_MATCH_TIME, TIME_DAY));
}

void MatchManager::OnCreate() {
    // The players have to be in place before PlayerChooseTeam, where both sides fetch theirs from
    // gamePlayers.
    gamePlayers->LoadAllPlayers();
}

void MatchManager::OnStart() {
    scene.stage->ShutCurtain();
    // The bowling controller turns the class of match into a bowler's limit, and the score
    // controller receives that same result, so the two agree.
    scene.scoreController->SetMaxBowlerOvers(scene.bowlingController->SetMatchOvers(matchOvers));
    scene.sounds->PlaySound(SoundType::AudienceNoise, true, true);
    EnableVisualJoystick();

    // Against a human, the curtain waits for his device's handshake.
    if (matchFormat == GameData::MULTIPLAYER_SCORE) return;
    scene.mpGameManager->isDataSyncStart = true;
    OpenCurtain();
}

void MatchManager::OpenCurtain() {
    // Only the delay starts here. The stage's own curtain stays shut until IntroduceMatch or
    // PlayerChooseTeam opens it.
    Utility::InvokeLater(this, [this] { BeginMatch(); }, CURTAIN_TIME);
}

void MatchManager::BeginMatch() {
    // A duel has no toss: the user bats first, as soon as the team labels are set.
    if (IsMultiplayerMode()) {
        EnableMultiplayerModeSettings();
        return PlayerChooseTeam(TeamRole::Batting, MatchInnings::First, false);
    }
    StartRoutine(IntroduceMatch());
}

/// The card over the fly-over, then the toss, whose winner's choice starts the first innings.
Routine MatchManager::IntroduceMatch() {
    EnableGameUI(false);
    scene.ball->Enable(false);
    const int matchTime = Preferences::GetInt(GameData::PREFS_MATCH_TIME, GameData::TIME_DAY);
    if (matchTime == GameData::TIME_DAY_OVERCAST || matchTime == GameData::TIME_NIGHT_OVERCAST) {
        SetOverCastSkybox(matchTime);
        scene.commentary->Queue(Comment::WeatherForecastRainy);
    }
    // Opened after the game UI and the ball are switched off, so that neither appears in the
    // fly-over.
    scene.stage->OpenCurtain();
    // ShowMatchIntro starts the card and returns its length; waiting that long keeps the toss from
    // coming up over it.
    co_await Seconds(scene.stage->ShowMatchIntro());
    // The toss may answer after this routine has ended, so the lambda captures `this` and none of
    // the routine's locals.
    const auto startInnings = [this](bool userBats) {
        PlayerChooseTeam(userBats ? TeamRole::Batting : TeamRole::Bowling, MatchInnings::First, false);
    };
    scene.stage->ShowToss(startInnings);
}

void MatchManager::SetOverCastSkybox(int matchTime) {
    // The grounds have one sky a time of day; an overcast day keeps it and darkens only in the rain.
    if (matchTime != GameData::TIME_DAY_OVERCAST && matchTime != GameData::TIME_NIGHT_OVERCAST) return;
    LogInfo("Overcast sky {}", matchTime);
}

void MatchManager::EnableMultiplayerModeSettings() {
    MultiplayerGameManager& duel = *scene.mpGameManager;
    duel.PrepareForMultiplayerMatch();
    duel.SetPlayerTeamData(GetPlayerTeamType(),
                           Preferences::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND"));
    duel.SetOpponentTeamData(GetOpponentTeamType(),
                             Preferences::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "AUS"));
}

// Starts an innings: fixes the user's role, fills both sides, resets the book and the meters, then
// asks for the opening batsmen. With hotUpdate it stops once that state is rebuilt, so no
// selection opens and the curtain is left alone.
void MatchManager::PlayerChooseTeam(TeamRole team, MatchInnings newInnings, bool hotUpdate) {
    BattingController& batting = *scene.battingController;
    BowlingController& bowling = *scene.bowlingController;
    ScoreController& book = *scene.scoreController;
    // Role and innings are set first because the joystick, the target and the control types below
    // depend on them.
    playerTeam = team;
    innings = newInnings;
    EnableVisualJoystick();

    scene.tutorial->Inititalize(team);
    batting.ChooseTeam(team);
    bowling.ChooseTeam(team);
    // Must come before the two FetchPlayers calls: it puts the saved elevens into gamePlayers, and
    // the sides would otherwise fetch the unsaved ones.
    RestoreSavedElevens();
    batting.FetchPlayers(*gamePlayers);
    bowling.FetchPlayers(*gamePlayers);
    scene.fielderController->ChooseTeam();

    const Team& battingTeam = batting.GetTeam();
    const Team& bowlingTeam = bowling.GetTeam();
    const bool chasing = innings == MatchInnings::Second;
    // Read while the book still holds the first innings, before InningsReset. If that side made
    // 180, the target is 181; a first innings passes 0.
    const int targetRuns = chasing ? book.RunsTaken() + 1 : 0;
    const float runRate = chasing ? AutoScore::GetPotentialRunRate(targetRuns, totalOvers)
                                  : PotentialRunRate(battingTeam, bowlingTeam);
    book.InningsReset(totalOvers, totalWickets, targetRuns, runRate, innings);
    book.SetBattingTeam(battingTeam);
    book.SetBowlingTeam(bowlingTeam);

    batting.StartInnings();
    scene.screens->SetTeams(battingTeam, bowlingTeam);
    scene.confidenceMeter->InningsReset();
    EnableGameUI(false);
    // The side that is not the user's plays by itself. PlayerAutoPlay can later hand the user's
    // side over as well.
    batting.SetControlType(IsPlayerTeamBatting() ? ControlType::Manual : ControlType::Auto);
    bowling.SetControlType(IsPlayerTeamBowling() ? ControlType::Manual : ControlType::Auto);
    if (hotUpdate) return;

    // A career's batting order is not the user's to choose.
    batting.SelectBatsman(true, IsPlayerTeamBatting() && matchFormat != GameData::MY_CAREER_MATCH);
    EnableGameScene();
    // For a duel this is the first opening, made once the sides and lighting are ready. After
    // IntroduceMatch the curtain has already been opened.
    scene.stage->OpenCurtain();
}

void MatchManager::RestoreSavedElevens() {
    const auto savedMatches = MatchStateSaver().LoadMatchState();
    const MatchState::Format* saved = MatchStateSaver::GetFormat(savedMatches);
    // Both elevens are restored or neither: if one list of ids is empty, gamePlayers stays as it
    // was.
    if (!saved || saved->player_team_playerids.empty() || saved->opponent_team_playerids.empty()) return;
    gamePlayers->SetSavedMyTeamPlayers(saved->player_team_playerids, saved->player_team_captain_id,
                                       saved->player_team_keeper_id);
    gamePlayers->SetSavedOpponentTeamPlayers(saved->opponent_team_playerids, saved->opponent_team_captain_id,
                                             saved->opponent_team_keeper_id);
}

void MatchManager::BatsmenSelected(const Player& striker, const Player& nonStriker) {
    scene.scoreController->SetBatsmen(striker, nonStriker);
    scene.scoreController->SetStriker(striker.id);
    scene.scoreController->SetNonStriker(nonStriker.id);
    scene.fielderController->AssignFaceToPlayers(*gamePlayers, playerTeam);

    if (GameData::isGamePlay_FTUE) {
        // Confirming the lesson's first page opens the bowler selection.
        scene.mpGameManager->ShowBasicInstruction();
    } else if (!IsMultiplayerMode()) {
        // The fielders walk out, then the openers, before the bowler is chosen.
        scene.stage->StartFieldersEntryScene([this, striker, nonStriker] {
            // The lambda around this call holds copies of the two players, because the references
            // given to BatsmenSelected may no longer be valid when the fielders' scene ends.
            scene.stage->StartBatsmenEntryScene(striker, nonStriker, Book().GetBattingTeam().flag,
                                                [this] { ShowBowlerSelections(); });
        });
    } else {
        // This introduction takes no callback, so a fixed delay leads on to the bowler selection,
        // which also takes the introduction down.
        scene.mpGameManager->ShowIntroSequence(Book().BattingBook(), Book().BowlingBook());
        Invoke(&MatchManager::ShowBowlerSelections, INTRO_TIME);
    }
    scene.commentary->OnStartOfTheMatch();
}

void MatchManager::ShowBowlerSelections() {
    if (IsMultiplayerMode()) scene.mpGameManager->EndIntroSequence();
    scene.bowlingController->SelectBowler();
}

void MatchManager::NewBatsmanSelected(const Player& newBatsman, const Player& otherBatsman) {
    scene.scoreController->SetBatsmen(newBatsman, otherBatsman);
    scene.commentary->Play(Comment::NextBatsmanEntry);
    // Applies after a ball has been played: the state must come later than BallDelivered in the
    // order of BallState, and the book must count at least one ball. Otherwise the ends are left
    // as they are.
    if (state > BallState::BallDelivered && Book().BallsComplete() > 0)
        scene.battingController->SetStrikerAndNonStriker();
    // The flag stays set until the walk to the wicket is over. OfferRevive reads the same flag to
    // tell whether a new batsman is due.
    scene.stage->StartBatsmenEnterScene(Book().GetBattingTeam().flag, newBatsman,
                                        [this] { isSelectNewBatsmen = false; });
}

// Puts the bowler in the book, then places the fielders around him. With hotUpdate it ends there,
// without commentary, scene or Ready.
void MatchManager::BowlerSelected(const Player& bowler, BowlingType bowlingType, bool hotUpdate) {
    scene.scoreController->SetBowler(bowler.id);
    scene.fielderController->AssignPlayers(*gamePlayers, bowler, playerTeam);
    scene.fielderController->OverComplete(bowlingType, matchOvers, Book().Overs());
    if (hotUpdate) return;

    // Overs counts within the innings, so the opening bowler of either innings gets the
    // start-of-match line instead of a personal introduction.
    if (Book().Overs() == 0) {
        scene.commentary->OnMatchStart();
    } else {
        scene.commentary->OnIntroBowler(BowlerKind(bowler));
    }
    // Ready waits for the scene's callback, so the first ball cannot begin during the
    // introduction.
    scene.stage->StartBowlerIntroScene(Book().GetBowlingTeam().flag, bowler, [this] { Ready(); });
}

void MatchManager::EnableGameScene() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    scene.sounds->PlaySound(SoundType::AudienceNoise, true, true);
    SetMatchLighting();
}

void MatchManager::EnableGameUI(bool enable) {
    for (const Ref<Node>& branch : scene.gameUI) branch->SetActive(enable);
    // The shop's button goes with the rest; the next ball's Ready shows it again to a batting user.
    if (!enable) scene.screens->EnableBatKitButton(false);
    scene.scoreController->ShowScorePanel(enable && !IsMultiplayerMode());
    // In a duel, hiding goes no further than the nodes above: MultiplayerGameManager::EnableGameUI
    // ignores false.
    if (IsMultiplayerMode()) scene.mpGameManager->EnableGameUI(enable);
}

void MatchManager::EnableVisualJoystick() {
    // Worked out again at each PlayerChooseTeam, because a user who batted with the joystick must
    // lose it when he bowls.
    useVisualJoystick = Preferences::GetInt(GameData::PREFS_JOYSTICK_CONTROL) == 1 && !IsPlayerTeamBowling();
    scene.visualJoystickController->Enable(useVisualJoystick);
}

void MatchManager::PlayerAutoPlay(bool isAutoPlay) {
    const ControlType control = isAutoPlay ? ControlType::Auto : ControlType::Manual;
    if (IsPlayerTeamBowling()) {
        scene.bowlingController->SetControlType(control);
    } else {
        scene.battingController->SetControlType(control);
    }
}

void MatchManager::SetMatchLighting() {
    // In a chase, the side now bowling has already batted, so its balls faced give the overs
    // already gone. With six balls to an over, 118 balls count as 19 whole overs; 3 overs into the
    // chase the total is 22.
    const int earlierOvers =
        innings == MatchInnings::Second ? Book().BowlingBook().totalBallsFaced / BALLS_PER_OVER : 0;
    Preferences::SetInt(
        GameData::PREFS_CUR_MATCH_TIME,
        GetCalculatedMatchTime(GameData::TIME_DAY, totalOvers, earlierOvers + Book().Overs()));
    scene.battingController->SetShadows();
    scene.fielderController->SetShadows();
}

void MatchManager::AnimateCrowd(bool cheering) {
    // The stadium is looked up at each call; when there is none, nothing happens.
    if (const Ref<Stadium> stadium = FindOfType<Stadium>()) stadium->EnableAudienceAnim(cheering);
}

}  // namespace game
