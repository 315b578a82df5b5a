// A show that does nothing: it answers every part that play's builder asks of the show, plays no scene,
// draws nothing and says nothing, and calls play back on the next frame wherever a real screen or scene
// would once the player or its own time had finished with it. Play's rules then run whole without a camera,
// a cut scene or a screen, and what they wrote in the book can be read.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "game/match/play/batting/batting_screens.h"
#include "game/match/play/bowling/bowler_choice.h"
#include "game/match/play/bowling/bowler_pick.h"
#include "game/match/play/bowling/speed_gun.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/core/timing_bar.h"
#include "game/match/play/duel/duel_screens.h"
#include "game/match/play/fielding/field_panel.h"
#include "game/match/play/innings/match_builder.h"
#include "game/match/play/innings/match_stage.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/officials/tutorial_switch.h"
#include "game/match/play/scoring/score_strips.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/records/data/utility.h"

namespace support::quiet {

using namespace game;

/// A component that answers on the next frame, as a screen does when it is done.
class Answering : public Component {
protected:
    // An empty callback is dropped here, because calling an empty std::function throws. The rest
    // wait for the next frame, so play has returned from the call that asked before its answer
    // comes, and one scene's end does not run inside another's start.
    void Later(std::function<void()> then) {
        if (then) Utility::InvokeLater(this, std::move(then), 0);
    }
};

class Stage final : public Answering, public MatchStage {
public:
    /// What the toss tells the match: whether the user bats.
    bool userBats = true;

    void ShutCurtain() override {}
    void CloseCurtain() override {}
    void OpenCurtain() override {}
    float ShowMatchIntro() override { return 0; }
    // The lambda reads userBats when it runs, not when the toss is asked for, so a test may still
    // change it in between. Later sees the wrapping lambda, which is never empty, so decided
    // itself must be callable.
    void ShowToss(std::function<void(bool)> decided) override {
        Later([this, decided] { decided(userBats); });
    }
    void StartFieldersEntryScene(Done then) override { Later(then); }
    void StartBatsmenEntryScene(const Player&, const Player&, const std::string&, Done then) override {
        Later(then);
    }
    void StartBatsmenEnterScene(const std::string&, const Player&, Done then) override { Later(then); }
    void StartBatsmenExitScene(const std::string&, const Score::BatsmanScore&, Done then) override {
        Later(then);
    }
    void StartBowlerIntroScene(const std::string&, const Player&, Done then) override { Later(then); }
    void StartPlayersExitScene(PlayersExitType, const std::string&, Done then) override { Later(then); }
    void StartMatchCeremony(const MatchEnding&, const std::optional<Score::BatsmanScore>&,
                            Done then) override {
        Later(then);
    }
    void OnShowWinning(int, Done then) override { Later(then); }
    void HideDugout() override {}
};

/// The in-match screens, the breaks' and the result's, which keep what the match wrote on them.
class Screens final : public Answering,
                      public MatchScreens,
                      public ResultScreen,
                      public BreakScreen,
                      public RainBreakScreens {
public:
    // Empty until play calls SetResult, which lets a test tell a match without a result from a
    // finished one. A second call replaces the first.
    std::optional<ResultForUser> result;
    /// The result's words, as the result screen would show them.
    std::string resultInfo;
    // How many times play has opened the break screen, counted at the call and not at the answer.
    int breaks = 0;

    bool IsPauseMenuShown() const override { return false; }
    void ShowPauseMenu() override {}
    void SetTeams(const Team&, const Team&) override {}
    void EnableAutoPlay(bool) override {}
    void ResetAutoPlay() override {}
    void EnableBatKitButton(bool) override {}
    void ShowSixDistanceOfNextSix(bool) override {}
    void HideSixDistance() override {}
    // Returns false and drops the callback, so whoever asks must go on from the return value
    // alone.
    bool ShowBuzzer(std::function<void(bool)>) override { return false; }

    void SetResult(ResultForUser shown) override { result = shown; }
    // Of the five texts, the first is kept for the test and the other four are discarded.
    void SetInfo(const std::string& infoText, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {
        resultInfo = infoText;
    }
    void SetHeader(int, const std::string&, const std::string&) override {}
    void SetTeam(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void SetTeamScores(const std::string&, const std::string&) override {}
    void Show(bool) override {}
    void SetPlayerTeamScoreInfo(int, int, int, int) override {}
    void SetXPsEarned(int, int, int) override {}

    void SetInningsInfo(const std::string&) override {}
    void SetSessionInfo(const std::string&) override {}
    // Leaves result, resultInfo and breaks as they are, so what play wrote earlier can still be
    // read after it resets the screen.
    void Reset() override {}
    void BuildSummaryPanel(const std::string&, const std::string&, const std::string&, const SummaryLine&,
                           const SummaryLine&, const SummaryLine&, const SummaryLine&) override {}
    // The count goes up at once, while play goes on a frame later, so a test may see the new count
    // before the match has resumed. The overload that takes a bool has no callback and does not
    // count.
    void Show(float, BreakLeadsTo, std::function<void()> then) override {
        ++breaks;
        Later(then);
    }

    void SetTeam(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&, const std::string&) override {}
    void ShowWait() override {}
    void BringRainCover() override {}
    // Answers as though the player had read the new target by the next frame. Without this call
    // back, play would go on waiting for its callback.
    void OnRevisedTargetRead(std::function<void()> then) override { Later(then); }
    void SetTargetInfo(const std::string&) override {}
    void ShowRevisedTarget() override {}
};

/// The voices, the sounds and the cameras.
class Presentation final : public Component, public Commentary, public MatchSounds, public MatchCameras {
public:
    // No call in this class takes a callback, so empty bodies leave nobody waiting. That is why it
    // is a plain Component and not an Answering one.
    void Initialize() override {}
    void Queue(Comment) override {}
    void Play(Comment) override {}
    void OnHitBody() override {}
    void OnHitOut() override {}
    void OnMatchStart() override {}
    void OnMatchEnd() override {}
    void OnLastBallOfInnings() override {}
    void OnIntroBowler(int) override {}
    void OnStartOfTheMatch() override {}

    void PlaySound(SoundType, bool, bool) override {}
    void PlayFourSound() override {}
    void PlaySixSound() override {}
    void PlayWicketSound() override {}
    void PlayBowlerSelectorSound() override {}
    void PlayBatInputSound() override {}

    void EnableBowlerCamera() override {}
    void EnableFielderCamera() override {}
    void EnableCutSceneCamera() override {}
    void PlayCutSceneKVRLive() override {}
    void WicketCelebrationCutSceneKVRLive() override {}
    void GroundCompleteView() override {}
    void FocusRainCover() override {}
    void SetProCamProperties() override {}
    void PlayBowlingAnimation(BowlingType, BowlingSide) override {}
    void FocusPitchTargetSelection() override {}
    void LookAtBrokenWicket(Vec3, Vec3, float) override {}
    void LookAtAppeal(Vec3, float) override {}
};

/// The screen before an over: whoever chooses, the first who may bowl it takes the ball.
class BowlerPick final : public Answering, public BowlerChoice {
public:
    void Reset() override {}
    // Prepares the answer but does not give it; Show does that. Candidates keep the team's order,
    // and the bowler of the last over is passed over so that nobody bowls two in a row. If 3, 7
    // and 9 can bowl and 3 bowled last, 7 is picked; if 7 bowled last, it is 3. A screen opened
    // just to display leaves an earlier pick alone.
    void InitializeBowlerSelectionScreen(const Score::Team& team, int lastBowlerId, bool,
                                         BOWLER_SELECTOR_CALLBACK callback, bool displayOnly) override {
        if (displayOnly) return;
        std::vector<BowlerSelectorItem> bowlers;
        for (const Player& player : team.team.players) {
            // at() throws if a player who can bowl has no line in bowlersInfo, so the score must
            // list the whole attack before this is called.
            if (CanBowl(player)) bowlers.push_back({player, team.bowlersInfo.at(player.id).overs});
        }
        const auto fresh = std::ranges::find_if(
            bowlers, [&](const BowlerSelectorItem& bowler) { return bowler.profile.id != lastBowlerId; });
        // With no candidate but the last bowler, pick stays as it was. If the previous pick has
        // already been answered, that means null, and Show then calls nobody.
        if (fresh == bowlers.end()) return;
        // The iterator points into a local list that dies with this call, so the closure takes its
        // own copy of the player.
        pick = [callback, bowler = fresh->profile] { callback(bowler); };
    }
    void InitializeBowlerSelectionScreenKVRLive(const Score::Team&) override {}
    // Taking the pick out as it is answered gives one callback for each prepared choice, even if
    // the screen is shown twice. Hiding the screen leaves the pick in place for the next time it
    // is shown.
    void Show(bool enable) override {
        if (enable && pick) Later(std::exchange(pick, nullptr));
    }
    void SetOppoBowler(const Player&) override {}
    bool IsOppoDataReceived() const override { return true; }

private:
    // The prepared answer, null before the first choice and again once Show has passed it on.
    std::function<void()> pick;
};

/// The batsmen's screen: the first two open, and the next who has not batted comes in.
class BatsmanPick final : public Answering, public BatsmanChoice {
public:
    // Keeps the scene and not its batting controller, which is looked up when an answer runs. The
    // controller may therefore be set after this component is made, but the scene must outlive it.
    explicit BatsmanPick(const MatchScene& scene) : scene(scene) {}

    // Rebuilds both fields from the score on every call. Those out or at the crease are left off
    // the list, and the others keep the team's order. With player 0 out and player 1 still in,
    // waiting starts at player 2 and anyOut is true.
    void InitializeBatsmenSelectionScreen(const Score::Team& team, bool, bool) override {
        waiting.clear();
        anyOut = false;
        for (const Player& player : team.team.players) {
            const Score::BatsmanScore& line = team.batsmenScore.at(player.id);
            // Gathered over the whole team before the filter below, since the players who are out
            // are the very ones that waiting leaves off.
            anyOut = anyOut || line.isOut;
            if (!line.isOut && !line.isPlaying) waiting.push_back(player);
        }
    }
    void Show(bool enable) override {
        if (!enable) return;
        // The list and the opening flag are copied into the closure, so preparing the screen again
        // before the next frame does not alter an answer already on its way.
        Later([this, waiting = waiting, opening = !anyOut] {
            // While nobody is out the choice is taken for the opening one, which needs a pair.
            // With fewer than two waiting, the controller is not called.
            if (opening && waiting.size() >= 2)
                return scene.battingController->BatsmenSelected(waiting[0], waiting[1]);
            // After a wicket a single batsman comes in, the first still waiting. When nobody is
            // left there is no call. The captured list is const inside this lambda, so the
            // controller is handed a fresh copy.
            if (!opening && !waiting.empty()) scene.battingController->NewBatsmanSelected(Player(waiting[0]));
        });
    }

private:
    const MatchScene& scene;
    std::vector<Player> waiting;
    bool anyOut = false;
};

/// The meters and bars among the controls, the tutorial switched off, and the field set by the computer.
class Meters final : public Component,
                     public ConfidenceBars,
                     public SpeedGun,
                     public TimingBar,
                     public TutorialSwitch,
                     public FieldPanel {
public:
    void SetBatsmanConfidence(const std::string&, int, float, float) override {}
    void SetBowlerConfidence(int, float, float) override {}
    // A constant, since the two setters above throw their values away: confidence that play
    // reports here does not come back to it.
    float GetStrikerConfidence() const override { return 0; }
    void InningsReset() override {}
    void Reset() override {}

    void Show(float) override {}
    void ShowAndHide(float) override {}

    void ShowIndicator(ActionTime) override {}
    void SetVariableTimeFactorBasedOnBatsmanPower(float) override {}

    void Inititalize(TeamRole) override {}
    void StartPlay() override {}
    void PlayerSelectedPitchAndDirection() override {}
    void PlayerSelectedBallToBowl() override {}
    void PlayerSelectedBowlingSpeed() override {}
    void BowlerStartedBowling() override {}
    // Each shot is allowed, whatever its type and moment, so the tutorial holds no batsman back.
    bool CanBatsmanPlayShot(PlayType, float) const override { return true; }

    void Initialize(const FieldingProfiles&, int, int) override {}
    void SetMinMaxOutFields(int, int) override {}
    // False tells play that the user is not placing the fielders, so the profiles and limits given
    // above need not be kept.
    bool IsManualSelection() const override { return false; }
    bool IsActive() const override { return false; }
};

// Remembers whether it is shown, because play can ask for that back. The figures are dropped, and
// a top and width of 0 take up no room.
class ScoreLine final : public ScoreStrip {
public:
    void Show(bool show) override { shown = show; }
    bool IsShown() const override { return shown; }
    float Top() const override { return 0; }
    float Width() const override { return 0; }
    void SetTeam(const Team&) override {}
    void SetInnings(MatchInnings) override {}
    void SetFigures(const Score&) override {}
    void SetBatsman(int, const Score::BatsmanScore&, bool) override {}
    void InvertRunsNeededRunRate() override {}
    void TemperoryChallenge(const std::string&) override {}

private:
    bool shown = false;
};

/// This over's cells, as the strip writes them.
class OverLine final : public OverStrip {
public:
    void SetBowlerInfo(std::string) override {}
    // Opens an empty cell for the ball, which BallRuns or BallWicket then fills. NextBall,
    // BallRuns with 4, NextBall, BallWicket leaves "4" and "W".
    void NextBall() override { cells.emplace_back(); }
    // An extra shows its letters in place of its runs, so a wide that costs 5 reads "Wd" and not
    // "5". Writing replaces the cell, so a wicket on the same ball overwrites the runs.
    void BallRuns(int runs, RunType type) override {
        Current() = type == RunType::Wide ? "Wd" : type == RunType::NoBall ? "Nb" : std::to_string(runs);
    }
    void BallWicket() override { Current() = "W"; }
    void NextOver() override { cells.clear(); }
    // Counts whole cells, not parts of them: in "1", "Wd", "1" the text "1" is found twice and "W"
    // not at all.
    int CellsReading(std::string_view text) const override {
        return static_cast<int>(std::ranges::count(cells, text));
    }

private:
    // back() on an empty vector is undefined, so a ball scored before any NextBall, as right after
    // NextOver, gets a cell made for it.
    std::string& Current() {
        if (cells.empty()) cells.emplace_back();
        return cells.back();
    }
    std::vector<std::string> cells;
};

// Keeps the result and drops the rest, including the callback given to Attach. IsResultShown is
// worked out from the stored result, and since nothing here clears it, the answer stays true once
// a result has been shown.
class Duel final : public Component, public DuelScreens {
public:
    std::optional<DuelResult> result;

    void Attach(const DuelScore&, std::function<void()>) override {}
    void HideForSinglePlayer() override {}
    void ShowTournament(const std::string&, const std::string&) override {}
    bool ClosePopUpsOnBackKey() override { return false; }
    void OnBackKey() override {}
    void SetPlayerTeam(const std::string&) override {}
    void SetOpponentTeam(const std::string&) override {}
    void ShowIntro(const Team&, const Team&) override {}
    void HideIntro() override {}
    void ShowGameUI() override {}
    void HideHud() override {}
    void ShowScoreBoard(bool) override {}
    void ShowOppoAndPlayerCards(bool) override {}
    bool IsOnFire() const override { return false; }
    void SetPlayersData(const Player&, const Player&) override {}
    void ShowBatsmenData(const Player&) override {}
    void SetOppoBowlerData(const Player&, const DuelScore&) override {}
    void ShowOverLabel(const std::string&) override {}
    void SetScoreForPlayer(const DuelScore&, int) override {}
    void UpdateLead(int) override {}
    void ShowOpponentBall(const DuelInnings&, int) override {}
    void ShowOpponentTotals(int, int, int) override {}
    void ShowPowerUp() override {}
    void HidePowerUp() override {}
    void PowerUpUsedSucessFul() override {}
    bool AiUsedPowerup() override { return false; }
    void SetOpponentUsedCount(int) override {}
    void ShowBasicInstruction() override {}
    void SetHandInstruction() override {}
    void ResetInGameIns() override {}
    void ShowTimingIns(int) override {}
    bool IsHandShowing() const override { return false; }
    // Together with no hand showing, this tells play that the hand hints are over, so it has none
    // to wait for.
    bool AreHandsUsedUp() const override { return true; }
    void HideLesson() override {}
    void OnComputerBall() override {}
    void ShowResult(const DuelResult& shown) override { result = shown; }
    bool IsResultShown() const override { return result.has_value(); }
};

/// Stands for the show's controllers in the layouts that play loads, so that those layouts load: none of
/// them does anything.
class Inert final : public Component {};

// Call this before loading a layout that names one of these controllers. Each use of a name makes
// a new Inert.
inline void RegisterInertControllers() {
    for (const char* name : {"ShotIndicator", "ConfidenceMeterUI", "BallSpeedLabel"}) {
        engine::RegisterController(name,
                                   []() -> std::unique_ptr<Component> { return std::make_unique<Inert>(); });
    }
}

}  // namespace support::quiet

namespace support {

/// The show's half as a show that does nothing builds it: one node of its stand-ins.
class QuietShow final : public game::ShowHalf {
public:
    // Stores the scene and builds nothing. The parts appear as the builder calls the Add methods,
    // and the scene must outlive this object.
    explicit QuietShow(game::MatchScene& scene) : scene(scene) {}

    // Usable once AddBallMarks has run, as is Screens; Duel needs AddDuelScreens. Before that the
    // references are empty.
    quiet::Stage& Stage() const { return *stage; }
    quiet::Screens& Screens() const { return *screens; }
    quiet::Duel& Duel() const { return *duel; }

    // Has to come before the other Add methods that use parts or meters: it makes the node they
    // add to and the meters they hand out.
    void AddBallMarks() override {
        parts = game::Node::Create("QuietShow");
        stage = parts->Add<quiet::Stage>();
        screens = parts->Add<quiet::Screens>();
        meters = parts->Add<quiet::Meters>();
    }
    ScoreStrips AddScoreStrips() override {
        return {parts->Add<quiet::ScoreLine>(), parts->Add<quiet::OverLine>()};
    }
    void AddScoringScreens(game::Node&) override {}
    // Writes straight into the fielding controller, so the scene must already have one.
    void AddFieldPanel(game::Node&) override { scene.fielderController->fieldPanel = meters; }
    // The bowler's screen is held here until AddPresentation puts it in the scene; the meters go
    // back to the caller as the speed gun.
    game::Ref<game::SpeedGun> AddBowlingScreens(game::Node&) override {
        bowlerChoice = parts->Add<quiet::BowlerPick>();
        return meters;
    }
    BattingScreens AddBattingScreens(game::Node&) override {
        return {parts->Add<quiet::BatsmanPick>(scene), meters};
    }
    // Copies references made earlier into the scene, so AddBallMarks and AddBowlingScreens must
    // both have run, or the scene would get empty ones.
    void AddPresentation() override {
        const game::Ref<quiet::Presentation> presentation = parts->Add<quiet::Presentation>();
        scene.commentary = presentation;
        scene.sounds = presentation;
        scene.cameras = presentation;
        scene.stage = stage;
        // One component fills four roles, so whatever play writes on the match, result, break or
        // rain screens ends up in the object that Screens returns.
        scene.screens = screens;
        scene.resultScreen = screens;
        scene.breakScreen = screens;
        scene.rainBreak = screens;
        scene.bowlerChoice = bowlerChoice;
        scene.timingBar = meters;
        scene.tutorial = meters;
    }
    game::Ref<game::DuelScreens> AddDuelScreens(game::Node& node) override {
        // Added to the caller's node and not to parts, so it belongs with the duel's own nodes.
        duel = node.Add<quiet::Duel>();
        return duel;
    }
    void ListenToTheBall() override {}

private:
    game::MatchScene& scene;
    game::Ref<game::Node> parts;
    game::Ref<quiet::Stage> stage;
    game::Ref<quiet::Screens> screens;
    game::Ref<quiet::Meters> meters;
    game::Ref<quiet::BowlerPick> bowlerChoice;
    game::Ref<quiet::Duel> duel;
};

}  // namespace support
