#include "game/match/show/stages/stage_director.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/fielder_camera_controller.h"
#include "game/match/show/cutscenes/intermediat_cut_scene.h"
#include "game/match/show/cutscenes/new_toss_scene.h"
#include "game/match/show/cutscenes/show_off_cut_scenes.h"
#include "game/match/show/cutscenes/ultra_edge_cut_scene.h"
#include "game/match/show/hud/challenge_screens.h"
#include "game/match/show/hud/tutorial_controller.h"
#include "game/match/show/views/lbw_view.h"
#include "game/match/show/views/over_views.h"
#include "game/records/data/challenge_parcer.h"
#include "game/records/data/game_data.h"

namespace game {

std::optional<ReplayChoice> ReplayFor(const BallStory& story) {
    using enum BallState;
    using Type = ReplayController::ReplayType;
    using Picture = Curtain::EventType;
    const auto saw = [&](BallState state) {
        return std::ranges::find(story.states, state) != story.states.end();
    };
    const bool out = saw(Out);

    if (saw(Sixer)) return ReplayChoice{Type::Boundry, Picture::Sixer};
    if (saw(Boundary)) return ReplayChoice{Type::Boundry, Picture::Four};
    if (saw(StumpHit) && story.thrownAtStumps)
        return ReplayChoice{Type::StumpHit, out ? Picture::Wicket : Picture::None};
    if (saw(StumpHit) && out) return ReplayChoice{Type::Bowled, Picture::Wicket};
    if (story.edged) return ReplayChoice{Type::UltraEdge, Picture::Review};
    if (saw(BallCaught) && out) return ReplayChoice{Type::Caught, Picture::Wicket};
    if (saw(LBW_BodyHit)) return ReplayChoice{Type::LBW, Picture::Review};
    if (story.noBall) return ReplayChoice{Type::NoBall, Picture::None};
    return std::nullopt;
}

Ref<StageDirector> StageDirector::OnTheGround() {
    for (const std::unique_ptr<Node>& root : RootNodes()) {
        if (root->name != "Director") continue;
        if (const Ref<StageDirector> director = root->Get<StageDirector>()) return director;
    }
    return nullptr;
}

void StageDirector::SetStage(Stage to) {
    stage = to;
    if (stage == Stage::Lesson) scene.tutorialController->HoldOnForStage();
    // Once started; a duel's director has nothing to show.
    if (replays && stage == Stage::Challenge) LoadChallengeScreens();
}

void StageDirector::LoadChallengeScreens() {
    if (beginChallenge) return;
    const Ref<Node> screens = LoadLayout("match/challenge");
    beginChallenge = screens->GetInChildren<BeginChallengeScreen>();
    endChallenge = screens->GetInChildren<EndChallengeScreen>();
}

void StageDirector::OnStart() {
    if (scene.matchManager->IsMultiplayerMode()) return SetEnabled(false);
    replays = ReplayController::Create(scene.gameScene);
    hawkEye = HawkEyeView::Create(scene.gameScene);
    lbw = LBWController::Create(scene.gameScene);
    edgeReview = UltraEdgeCutScene::Create(scene.gameScene);
    betweenBalls = IntermediatCutScene::Create(scene.gameScene);
    batsmanShowOff = BatsmanShowOffCutScene::Create(scene.gameScene);
    bowlerShowOff = scene.gameScene->AddChild("BowlerShowOff")->Add<BowlerShowOffCutScene>();
    wagonWheel = WagonWheelView::Create(scene.gameScene);
    scene.matchManager->presenter = this;
    // A stage built as a lesson holds the switch on as one turned into a lesson does.
    if (stage == Stage::Lesson) scene.tutorialController->HoldOnForStage();
    if (stage == Stage::Challenge) LoadChallengeScreens();
}

void StageDirector::OnUpdate() {
    // In a match, a replay, a body blow's tracking or a batsman's celebration is the viewer's to cut short.
    if (stage == Stage::Match && presenting && Input::WasPointerPressed()) {
        // First, as it comes after the replay that the same tap would otherwise cut too.
        if (batsmanShowOff->IsShowing()) batsmanShowOff->Skip();
        if (replays->IsReplayPlaying()) replays->StopPlayBack();
        if (lbw->IsShowing()) lbw->Skip();
    }
    // On a stage the user bats first whoever wins the toss, as the views here are all of his innings.
    if (stage != Stage::Match && !tossHeld && scene.newTossScene && scene.newTossScene->decided) {
        tossHeld = true;
        // The challenge's format has no line-ups to show after the toss, which would otherwise put its
        // panels away; here the toss is over once it is decided.
        scene.newTossScene->decided = [this, decided = scene.newTossScene->decided](bool) {
            decided(true);
            if (stage == Stage::Challenge) scene.newTossScene->Enable(false);
        };
    }
    // Before the first ball the match is in its ready state with no book open.
    if (scene.matchManager->CurrentGameStatus() != GameStatus::GameStarted) return;
    if (stage == Stage::Challenge) {
        if (challenge == ChallengeStep::Waiting && scene.matchManager->IsPlayerTeamBatting())
            BeginChallenge();
        if (challenge == ChallengeStep::Playing && IsChallengeOver()) EndChallenge();
    }
    const BallState state = scene.matchManager->CurrentState();
    if (state != lastState) Follow(state);
    // A replay begins with the run-up: however long the bowler stood at his mark, or the player took to
    // choose his delivery, is nothing to see again.
    if (lastState == BallState::Ready && !runUpRecorded &&
        scene.bowlingController->GetBowler()->IsRunningIn()) {
        runUpRecorded = true;
        replays->Record();
    }
}

void StageDirector::Follow(BallState state) {
    lastState = state;
    switch (state) {
        case BallState::Ready:
            story = {};
            runUpRecorded = false;
            noBallsBefore = scene.scoreController->GetScore().GetExtras().noBall;
            replays->Record();
            if (stage == Stage::Lesson) ReadyTheLesson();
            if (stage == Stage::CutScene) {
                using enum FielderCameraController::CameraType;
                constexpr FielderCameraController::CameraType HIGH_VIEWS[] = {
                    SpiderCamera, CameraRigSpiderCamera, BroadCastCamera};
                scene.cameraManager->GetFielderCamera().heldType = HIGH_VIEWS[nextFollowKind];
                nextFollowKind = (nextFollowKind + 1) % 3;
            }
            milestonesBefore.clear();
            for (const auto& [id, line] : scene.scoreController->GetScore().GetBatsmenScore())
                milestonesBefore[id] = {line.fifties, line.hundreds};
            break;
        case BallState::BallDelivered: replays->BallDelivered(); break;
        case BallState::BallPlayed:
            story.edged = scene.battingController->LastStrikeResult() == StrikeResult::bp_nick;
            story.striker = scene.battingController->GetStriker()->GetProfile();
            story.shot = scene.strikeController->GetLastShotAnimName();
            replays->BallPlayed();
            break;
        case BallState::BallCaught: replays->BallCaught(); break;
        case BallState::Boundary:
        case BallState::Sixer: replays->BallReachedBoundary(); break;
        case BallState::StumpHit: {
            const PlayerType thrower = scene.ball->Thrower();
            story.thrownAtStumps = thrower != PlayerType::Bowler && thrower != PlayerType::Batsman;
            replays->StumpHit(scene.stumpController->StumpAt(scene.stumpController->HittedStump()));
            break;
        }
        default: break;
    }
    story.states.push_back(state);
}

void StageDirector::BallEnded(std::function<void()> goOn) {
    // A milestone credited below starts the next ball of its own; that start is this one.
    if (creditingMilestones) return;
    // A ball may be ended twice over, by its outcome and by a throw: the second waits for the first.
    if (HoldsNextBall()) return waiting.push_back(std::move(goOn));
    // The book notes each new fifty as the runs come; here, once the ball is over, it is credited.
    creditingMilestones = true;
    while (scene.scoreController->HasBatsmanReachedRuns()) {
    }
    creditingMilestones = false;
    const BallState now = scene.matchManager->CurrentState();
    if (now != lastState) Follow(now);
    story.noBall = scene.scoreController->GetScore().GetExtras().noBall > noBallsBefore;

    std::vector<Step> steps;
    std::optional<ReplayChoice> replay = ReplayFor(story);
    // A match sees again only its boundaries, its wickets and its appeals.
    if (stage == Stage::Match && replay && replay->curtain == Curtain::EventType::None) replay.reset();
    // A blow on the body is tracked before it is replayed; the view goes on by itself and calls no one.
    if (replay && replay->type == ReplayController::ReplayType::LBW) {
        steps.push_back([this](std::function<void()> next) {
            scene.matchManager->EnableGameUI(false);
            lbw->ShowVirtualReplay();
            StartRoutine(WaitFor([this] { return !lbw->IsShowing(); }, std::move(next)));
        });
    }
    // An edge is appealed for by the fielders, and the third umpire looks at it close up before it is seen
    // again. The close-up goes on by itself and calls no one.
    if (replay && replay->type == ReplayController::ReplayType::UltraEdge) {
        steps.push_back([this](std::function<void()> next) {
            edgeReview->StartScene();
            edgeReview->FieldersDRS();
            edgeReview->FieldersDRSAppeal([this, next = std::move(next)] {
                edgeReview->StopScene();
                next();
            });
        });
        steps.push_back([this](std::function<void()> next) {
            const bool out = std::ranges::find(story.states, BallState::Out) != story.states.end();
            edgeReview->CheckShot(out, story.striker, story.shot);
            StartRoutine(WaitFor([this] { return !edgeReview->IsChecking(); }, std::move(next)));
        });
    }
    if (replay) {
        steps.push_back([this, replay = *replay](std::function<void()> next) {
            replays->StartPlayBack(replay.type, replay.curtain, std::move(next));
        });
    }
    if (stage == Stage::CutScene || stage == Stage::Match) ShowOffSteps(steps);
    if (stage == Stage::CutScene || WantsBetweenBallScene(steps)) AddBetweenBallScene(steps);
    // Before the next ball's step closes the over and forgets its records.
    if (scene.matchManager->IsOver()) {
        steps.push_back([this](std::function<void()> next) {
            scene.matchManager->EnableGameUI(false);
            hawkEye->finishCallback = std::move(next);
            hawkEye->StartVirtualReplay();
        });
        // The wheel's entry only announces it and calls back; the wheel itself starts from there.
        steps.push_back([this](std::function<void()> next) {
            wagonWheel->ShowVirtualReplay([this, next = std::move(next)] {
                wagonWheel->finishCallback = next;
                wagonWheel->StartVirtualReplay();
            });
        });
    }
    presenting = true;
    if (!steps.empty()) {
        // The ball is dead: a throw on its way back must not reach the rope under a scene, nor its trail
        // stay over one.
        scene.ball->Stop();
        HideOverlays(true);
    }
    Present(std::move(steps), 0, std::move(goOn));
}

void StageDirector::HideOverlays(bool hide) {
    // The duel's cards, chat and connection bar lie over the views; they come back as they were.
    static constexpr std::string_view OVERLAYS[] = {"duel", "chat", "connection"};
    if (!hide) {
        for (const Ref<Node>& overlay : std::exchange(hiddenOverlays, {})) {
            if (overlay) overlay->SetActive(true);
        }
        return;
    }
    scene.matchManager->EnableGameUI(false);
    for (const std::unique_ptr<Node>& root : RootNodes()) {
        if (std::ranges::find(OVERLAYS, root->name) == std::end(OVERLAYS) || !root->IsActiveSelf()) continue;
        hiddenOverlays.push_back(root.get());
        root->SetActive(false);
    }
}

bool StageDirector::WantsBetweenBallScene(const std::vector<Step>& steps) const {
    if (stage != Stage::Match || !steps.empty() || scene.matchManager->IsOver()) return false;
    return OverOfThisBall() != sceneOver;
}

std::pair<std::string, int> StageDirector::OverOfThisBall() const {
    const ScoreController& book = *scene.scoreController;
    return {book.GetScore().GetBattingTeam().id, (book.BallsComplete() - 1) / BALLS_PER_OVER};
}

void StageDirector::AddBetweenBallScene(std::vector<Step>& steps) {
    sceneOver = OverOfThisBall();
    steps.push_back([this](std::function<void()> next) {
        const int value = std::exchange(nextScene, (nextScene + 1) % IntermediatCutScene::SCENE_COUNT);
        if (value == static_cast<int>(IntermediatCutScene::Scene::CommentaryDiscussion)) {
            betweenBalls->StartCommentaryScene(value, std::move(next), Comment::Batsman_NoRun);
        } else {
            betweenBalls->StartScene(value, std::move(next));
        }
    });
}

/// A fifty or a hundred that this ball brought, and on the cut-scene stage the bowler's moment after a
/// wicket.
void StageDirector::ShowOffSteps(std::vector<Step>& steps) {
    const Score& book = scene.scoreController->GetScore();
    for (const auto& [id, line] : book.GetBatsmenScore()) {
        const auto before = milestonesBefore.find(id);
        if (before == milestonesBefore.end()) continue;
        const bool hundred = line.hundreds > before->second.second;
        if (!hundred && line.fifties <= before->second.first) continue;
        const std::string flag = book.GetBattingTeam().flag;
        steps.push_back([this, line, flag, hundred](std::function<void()> next) {
            using Century = BatsmanShowOffCutScene::Century;
            batsmanShowOff->StartBatsmanShowOffScene(
                static_cast<int>(hundred ? Century::Full : Century::Half), flag, line, std::move(next));
        });
    }
    if (stage == Stage::CutScene && std::ranges::find(story.states, BallState::Out) != story.states.end()) {
        steps.push_back(
            [this](std::function<void()> next) { bowlerShowOff->StartBowlerShowOffScene(std::move(next)); });
    }
}

void StageDirector::Present(std::vector<Step> steps, size_t next, std::function<void()> goOn) {
    if (next == steps.size()) {
        presenting = false;
        HideOverlays(false);
        goOn();
        for (const std::function<void()>& later : std::exchange(waiting, {})) later();
        return;
    }
    Step step = steps[next];
    step([this, steps = std::move(steps), next, goOn = std::move(goOn)]() mutable {
        Present(std::move(steps), next + 1, std::move(goOn));
    });
}

/// The match tells the tutorial switch each step of the ball but one: the computer's run-up, which starts
/// with the ball. Only the lesson stage holds the switch on; in a real match it is always off.
void StageDirector::ReadyTheLesson() {
    if (scene.matchManager->IsPlayerTeamBatting()) scene.tutorialController->BowlerStartedBowling();
}

Routine StageDirector::WaitFor(std::function<bool()> done, std::function<void()> then) {
    while (!done()) co_await NextFrame();
    then();
}

// The stage's challenge: the opponent made 120 for 6 in twenty overs; the user's side stands at 85 for 3
// after 84 balls, 31 and 18 at the crease, four overs a bowler. The match plays the last six overs.
namespace {

Challenge StageChallenge() {
    return {.difficulty_level = 2,
            .total_overs = 20,
            .opponent_team_runs_taken = 120,
            .opponent_team_balls_faced = 120,
            .opponent_team_wickets_lost = 6,
            .player_team_runs_taken = 85,
            .player_team_balls_faced = 84,
            .player_team_wickets_lost = 3,
            .player_team_striker_runs = 31,
            .player_team_non_striker_runs = 18,
            .max_bowler_overs = 4,
            .challenge_msg = "36 RUNS NEEDED FROM 36 BALLS",
            .challenge_desc = "Your side is 85 for 3 in the 15th over, chasing 121. Finish the job.",
            .challenge_remaining_runs = 36,
            .challenge_remaining_balls = 36};
}

}  // namespace

void StageDirector::BeginChallenge() {
    challenge = ChallengeStep::Playing;
    const Challenge set = StageChallenge();
    ScoreController& book = *scene.scoreController;
    const Score& score = book.GetScore();
    book.GenerateOpponentTeamScoreForChallenge(score.GetBowlingTeam().id, set.opponent_team_runs_taken,
                                               set.opponent_team_balls_faced, set.opponent_team_wickets_lost,
                                               set.max_bowler_overs);
    book.GeneratePlayerTeamScoreForChallenge(
        score.GetBattingTeam().id, score.StrikerId(), score.NonStrikerId(), score.BowlerId(),
        set.player_team_runs_taken, set.player_team_striker_runs, set.player_team_non_striker_runs,
        set.player_team_balls_faced, set.player_team_wickets_lost, set.max_bowler_overs);
    book.TakeUpInningsAt(set.player_team_runs_taken, set.player_team_balls_faced,
                         set.player_team_wickets_lost);
    // The match holds still behind the pop-up.
    Time::SetScale(0);
    beginChallenge->SetText(set.challenge_msg, set.challenge_desc, 1, score.GetBattingTeam().teamType,
                            score.GetBattingTeam().id, score.GetBowlingTeam().teamType,
                            score.GetBowlingTeam().id);
    beginChallenge->RegisterCallback([] { Time::SetScale(GameData::DEFAULT_TIME_SCALE); });
    beginChallenge->Show(true);
}

/// The chase ends past the opponent's score, after its twenty overs, or when the side is all out.
bool StageDirector::IsChallengeOver() const {
    const Challenge set = StageChallenge();
    const ScoreController& book = *scene.scoreController;
    return book.RunsTaken() > set.opponent_team_runs_taken ||
           book.BallsComplete() >= set.total_overs * BALLS_PER_OVER || book.Wickets() >= MAX_WICKETS ||
           !scene.matchManager->IsPlayerTeamBatting();
}

void StageDirector::EndChallenge() {
    challenge = ChallengeStep::Ended;
    const Challenge set = StageChallenge();
    const bool reached = scene.scoreController->RunsTaken() > set.opponent_team_runs_taken;
    Time::SetScale(0);
    endChallenge->SetMessage(reached ? "SUCCESS" : "FAILED");
    endChallenge->SetChallengeRewards(1, reached ? set.challenge_remaining_runs : 0, set.difficulty_level);
    endChallenge->RegisterCallback([] { Time::SetScale(GameData::DEFAULT_TIME_SCALE); });
    endChallenge->Show(true);
}

bool StageDirector::HoldsNextBall() const {
    return presenting;
}

}  // namespace game
