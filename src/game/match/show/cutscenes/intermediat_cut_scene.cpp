/*
 * Runs the short scenes shown between balls. Create builds the marks and the props once, with the
 * props hidden, and StartScene later picks a coroutine by number and keeps it in sceneSlot. The
 * usual path is Open, pose the players, aim the cut-scene camera, Hold for a set time or until a
 * tap, pause, undo the poses, and Close, which calls the callback. Commentary has a slot of its
 * own and leaves the running flag and the game UI alone. FieldingPoses looks after the fielders,
 * while the batting and bowling controllers pose their own men.
 */
#include "game/match/show/cutscenes/intermediat_cut_scene.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/ambience/stadium_manager.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/core/staging_table.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

namespace game {
namespace {

// Seconds waited after the hold, even when a tap has cut it short: a scene tapped after 2 seconds
// begins to close at 3.
constexpr float CLOSING_PAUSE = 1;
constexpr float DUGOUT_CLOSING_PAUSE = 0.5f;
constexpr float SLEDGING_CLOSING_PAUSE = 0.1f;
// Seconds the dancers stay active after a tap or after the scene's closing pause, so they outlast
// the scene itself.
constexpr float HIDE_DELAY = 4;
constexpr float LOWERED_BALL = -1;

// Also the size of the table of looks. Raising it without a new entry there gives the extra dancer
// default looks, and lowering it does not compile until an entry is removed.
constexpr int CHEERLEADERS = 4;

/// The second sledging remark comes between these two marks, the closing one between the next two.
constexpr float SLEDGE_AGAIN_FROM = 8, SLEDGE_AGAIN_TO = 12;
constexpr float SLEDGE_END_FROM = 17, SLEDGE_END_TO = 22;

/// Where the scenes stand their people and props, for a bowler on the left.
struct Staging {
    // The zeros are only defaults, as ReadStaging fills every field. Each turn is a yaw about the
    // vertical axis.
    Vec3 warmUpAt{0}, fieldSettingAt{0}, captainAt{0}, bowlerAt{0}, discussionStageAt{0}, discussionLook{0};
    float fieldSettingTurn = 0, captainTurn = 0, bowlerTurn = 0, discussionStageTurn = 0;
    Vec3 grassTextAt{0};
    // The letter width is a share of the letter height, so the length of a text is its height
    // times this times its number of letters.
    float grassTextTurn = 0, grassTextHeight = 0, grassTextWidth = 0, letterWidth = 0, grassTextAlpha = 0;
    float cheerAhead = 0, dancerSpacing = 0, dancerBeat = 0;
    float boxInsideRope = 0;
    Vec3 boxWallAt{0}, deskAt{0}, deskTopAt{0};
    Vec2 boxWallSize{0}, deskSize{0}, deskTopSize{0};
    Color boxWallColour, deskColour, deskTopColour;
    // The number of places here also limits how many commentators are seated.
    std::vector<Vec3> voicesAt;
    float voiceTurn = 0;
    float talkGap = 0, sledgingGap = 0;
};

// The initialisers must keep the order in which the struct declares its fields, or this does not
// compile. They also run in that order, and Done is called once the last entry has been asked for.
Staging ReadStaging(std::string_view text, std::string_view file) {
    StagingTable table(text, file);
    const Staging staging{.warmUpAt = table.Triple("warm up at"),
                          .fieldSettingAt = table.Triple("field setting at"),
                          .captainAt = table.Triple("captain at"),
                          .bowlerAt = table.Triple("bowler at"),
                          .discussionStageAt = table.Triple("discussion stage at"),
                          .discussionLook = table.Triple("discussion look"),
                          .fieldSettingTurn = table.Number("field setting turn"),
                          .captainTurn = table.Number("captain turn"),
                          .bowlerTurn = table.Number("bowler turn"),
                          .discussionStageTurn = table.Number("discussion stage turn"),
                          .grassTextAt = table.Triple("grass text at"),
                          .grassTextTurn = table.Number("grass text turn"),
                          .grassTextHeight = table.Number("grass text height"),
                          .grassTextWidth = table.Number("grass text width"),
                          .letterWidth = table.Number("letter width"),
                          .grassTextAlpha = table.Number("grass text alpha"),
                          .cheerAhead = table.Number("cheer ahead"),
                          .dancerSpacing = table.Number("dancer spacing"),
                          .dancerBeat = table.Number("dancer beat"),
                          .boxInsideRope = table.Number("box inside rope"),
                          .boxWallAt = table.Triple("box wall at"),
                          .deskAt = table.Triple("desk at"),
                          .deskTopAt = table.Triple("desk top at"),
                          .boxWallSize = table.Pair("box wall size"),
                          .deskSize = table.Pair("desk size"),
                          .deskTopSize = table.Pair("desk top size"),
                          .boxWallColour = table.Tint("box wall colour"),
                          .deskColour = table.Tint("desk colour"),
                          .deskTopColour = table.Tint("desk top colour"),
                          .voicesAt = table.Triples("voice at"),
                          .voiceTurn = table.Number("voice turn"),
                          .talkGap = table.Number("talk gap"),
                          .sledgingGap = table.Number("sledging gap")};
    table.Done();
    return staging;
}

// Read on first use and then shared by Create and by the scenes that need a gap between two
// players.
const Staging& TheStaging() {
    static const Staging staging = ReadTableOnce("tables/between_balls_staging.txt", ReadStaging);
    return staging;
}

// The two settings differ in yaw alone, 140 against 259, so switching swings the light by 119
// degrees without changing its tilt.
constexpr Vec3 LIGHT_ON{130, 140, 0};
constexpr Vec3 LIGHT_OFF{130, 259, 0};

Ref<Node> Mark(Node& parent, std::string name, Vec3 at, float yaw = 0) {
    const Ref<Node> mark = parent.AddChild(std::move(name), at);
    mark->SetRotation(Euler(0, yaw, 0));
    return mark;
}

}  // namespace

// Needs a current show whose dugout manager and camera manager are already in place, because the
// dancers are set out from the dugout and the camera is handed the commentary box. Building it all
// here means that a scene has only to switch its prop on.
Ref<IntermediatCutScene> IntermediatCutScene::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("IntermediatCutScene");
    const Ref<IntermediatCutScene> scenes = node->Add<IntermediatCutScene>();
    const Staging& staging = TheStaging();
    scenes->batsmanRelaxingBowlerPosition = Mark(*node, "WarmUp", staging.warmUpAt);
    scenes->bowlerFieldSettingBowlerPosition =
        Mark(*node, "FieldSetting", staging.fieldSettingAt, staging.fieldSettingTurn);
    scenes->captainBowlerDiscussionCaptainPosition =
        Mark(*node, "Captain", staging.captainAt, staging.captainTurn);
    scenes->captainBowlerDiscussionBowlerPosition =
        Mark(*node, "Bowler", staging.bowlerAt, staging.bowlerTurn);
    scenes->captainBowlerDiscussionStagePosition =
        Mark(*node, "Stage", staging.discussionStageAt, staging.discussionStageTurn);
    scenes->captainBowlerDiscussionLookTarget = Mark(*node, "StageLook", staging.discussionLook);

    // The ground's name painted on the grass beside the pitch, where the camera comes to rest.
    scenes->grass3DTextContainer = Mark(*node, "GrassText", staging.grassTextAt, staging.grassTextTurn);
    const Ref<Node> painted = scenes->grass3DTextContainer->AddChild("Text");
    // Turned a quarter about x so that the text lies flat on the grass instead of standing
    // upright.
    painted->SetLocalRotation(Euler(90, 0, 0));
    const Ref<WorldText> text = painted->Add<WorldText>();
    text->text = VenueOfThisMatch();
    // The height shrinks for long names so that the text keeps within its width. With a height of
    // 2, a width of 12 and a letter width of 0.6, ten letters still give 2 but twenty give 1.
    // Counting at least one letter avoids a division by zero for an empty name.
    text->height =
        std::min(staging.grassTextHeight,
                 staging.grassTextWidth / (staging.letterWidth * std::max<float>(1, text->text.size())));
    text->color = colors::WHITE.WithAlpha(staging.grassTextAlpha);
    scenes->grass3DTextContainer->SetActive(false);

    const Node& dugout = *CurrentShow().dugoutManager->node;
    // Worked out from where the dugout stands now; if it were moved later, the dancers would not
    // follow.
    scenes->CheerLeadersObj =
        Mark(*node, "CheerLeaders", dugout.Position() + dugout.Forward() * staging.cheerAhead);
    scenes->CheerLeadersObj->SetRotation(dugout.Rotation());
    // The home side's colours, each dancer with hair and a face of her own.
    const Looks DANCERS[CHEERLEADERS] = {
        {.skinTone = "england", .hairStyle = "hair_tail", .hairColour = "blonde", .face = "dancer_one"},
        {.skinTone = "asian", .hairStyle = "fendra_hair", .hairColour = "black", .face = "dancer_two"},
        {.skinTone = "westindies", .hairStyle = "curly_hair", .hairColour = "black", .face = "dancer_three"},
        {.skinTone = "aussie", .hairStyle = "hair_tail", .hairColour = "brown", .face = "dancer_four"},
    };
    for (int i = 0; i < CHEERLEADERS; ++i) {
        const Ref<Figure> dancer =
            Figure::Create(scenes->CheerLeadersObj, Figure::Outfit::Fielder, "CheerLeader");
        dancer->Dress(Kit::OfUser(), DANCERS[i]);
        // Centres the row on its node. Four dancers with a spacing of 2 stand at x = -3, -1, 1 and
        // 3.
        dancer->node->SetLocalPosition({(i - (CHEERLEADERS - 1) / 2.0f) * staging.dancerSpacing, 0, 0});
        // In pairs, a beat apart.
        dancer->animator->loopPhase = staging.dancerBeat * (i % 2);
        dancer->animator->Play("cheer_dance");
    }
    scenes->CheerLeadersObj->SetActive(false);

    // Two voices seated at a desk, with the box's wall behind them.
    scenes->Commentators = Mark(*node, "CommentaryBox", {0, 0, world::ROPE_RADIUS - staging.boxInsideRope});
    // The box stands on the z axis, a little inside the rope, and is turned to face the middle of
    // the ground.
    scenes->Commentators->LookAt({0, 0, 0});
    // Four pixels of four bytes each, all at full value, make a plain white texture, so each
    // sprite shows just the colour set on it.
    const TexturePtr plain =
        Texture::FromBitmap({.width = 2, .height = 2, .pixels = std::vector<uint8_t>(16, 255)});
    const Ref<Node> wall = scenes->Commentators->AddChild("Wall", staging.boxWallAt);
    wall->Add<SpriteRenderer>(plain, staging.boxWallSize)->color = staging.boxWallColour;
    // Far enough in front of them that their feet stay under it.
    const Ref<Node> desk = scenes->Commentators->AddChild("Desk", staging.deskAt);
    desk->Add<SpriteRenderer>(plain, staging.deskSize)->color = staging.deskColour;
    const Ref<Node> deskTop = desk->AddChild("Top", staging.deskTopAt);
    deskTop->Add<SpriteRenderer>(plain, staging.deskTopSize)->color = staging.deskTopColour;
    // In the presenter's jacket, bareheaded, each with a face of his own.
    constexpr const char* VOICES[] = {"commentator_one", "commentator_two"};
    // Stops at the shorter of the two lists, so a table with one place seats one voice.
    for (int i = 0; i < std::ssize(VOICES) && i < std::ssize(staging.voicesAt); ++i) {
        const Ref<Figure> voice =
            Figure::Create(scenes->Commentators, Figure::Outfit::Fielder, "Commentator");
        voice->WearCostume(std::string(GameData::DIR_TOSS_PC_COSTUMES) + "presenter");
        voice->WearLooks({.skinTone = i == 0 ? "asian" : "england",
                          .hairStyle = "normal_hair2",
                          .hairColour = i == 0 ? "black" : "brown",
                          .face = VOICES[i]});
        voice->node->SetLocalPosition(staging.voicesAt[i]);
        // The two are turned by the same angle in opposite directions.
        voice->node->SetLocalRotation(Euler(0, i == 0 ? staging.voiceTurn : -staging.voiceTurn, 0));
    }
    // The camera has to know the box before a commentary shot is played.
    CurrentShow().cameraManager->GetCutSceneCamera().SetCommentaryBox(scenes->Commentators);
    scenes->Commentators->SetActive(false);
    return scenes;
}

// Replaces whatever scene is showing. The callback is taken by value and moved on into the
// coroutine, which goes on running after this call has returned.
void IntermediatCutScene::StartScene(int value, SCENE_FINISH_CALLBACK callback) {
    sceneSlot.Stop();
    // A stopped routine does not reach Close, so the flag is cleared here for it.
    running = false;
    // A number out of range therefore still stops the current scene, but it starts nothing and
    // does not call the callback.
    if (value < 0 || value >= SCENE_COUNT) return;
    using enum Scene;
    const Scene which = static_cast<Scene>(value);
    if (which == CheerLeaders4 || which == CheerLeaders6) {
        // The dancers are left out of such matches and when the preference is 0; a preference that
        // was never saved reads as 1, which allows them.
        const bool guarded = scene.matchManager->IsNonProfMatch() ||
                             Preferences::GetInt(GameData::PREFS_ENABLE_CHEERLEADERS, 1) == 0 ||
                             scene.matchManager->IsMultiplayerMode();
        if (guarded) {
            // A scene that is left out still reports that it has finished, so a caller waiting on
            // the callback can go on.
            if (callback) callback();
            return;
        }
    }
    // Moves the callback out of this function, so it can serve for one call only; the switch below
    // reaches it once at most.
    const auto dugout = [&](DugoutPlayers::Reaction reaction) {
        return Dugout(reaction, std::move(callback));
    };
    using Reaction = DugoutPlayers::Reaction;
    switch (which) {
        case BowlerNotHappy:
            sceneSlot = StartRoutine(NotHappy(PlayerNotHappy::Bowler, std::move(callback)));
            break;
        case CaptainNotHappy:
            sceneSlot = StartRoutine(NotHappy(PlayerNotHappy::Captain, std::move(callback)));
            break;
        case StrikerRelaxing: sceneSlot = StartRoutine(StrikerRelaxingScene(std::move(callback))); break;
        case BatsmenDiscussion: sceneSlot = StartRoutine(BatsmenDiscussionScene(std::move(callback))); break;
        case BowlerSettingField: sceneSlot = StartRoutine(FieldSetting(std::move(callback))); break;
        case CaptainBowlerDiscussion: sceneSlot = StartRoutine(CaptainBowler(std::move(callback))); break;
        case CheerLeaders4:
        case CheerLeaders6: sceneSlot = StartRoutine(CheerLeadersScene(std::move(callback))); break;
        // Commentary is started through StartCommentaryScene, in the other slot. Here the value
        // only stops the scene that was showing, and the callback is not called.
        case CommentaryDiscussion: return;
        case BowlerSledingBatsman: sceneSlot = StartRoutine(Sledging(true, std::move(callback))); break;
        case BatsmanSledgingBowler: sceneSlot = StartRoutine(Sledging(false, std::move(callback))); break;
        case CameraFocusGrass: sceneSlot = StartRoutine(Grass(std::move(callback))); break;
        case Dugout_Neutral: sceneSlot = StartRoutine(dugout(Reaction::Watch)); break;
        case Dugout_Happy: sceneSlot = StartRoutine(dugout(Reaction::Boundary)); break;
        case Dugout_Win: sceneSlot = StartRoutine(dugout(Reaction::Win)); break;
        case Dugout_Wicket: sceneSlot = StartRoutine(dugout(Reaction::WicketReady)); break;
        case Dugout_Discussion: sceneSlot = StartRoutine(dugout(Reaction::Discussion)); break;
        case Dugout_Century: sceneSlot = StartRoutine(dugout(Reaction::HalfCentury)); break;
        case BowlerFaceOffChallengeBatsman: sceneSlot = StartRoutine(FaceOff(std::move(callback))); break;
    }
}

// Any value other than the commentary scene just stops the commentary that is running, again
// without calling the callback. The scene in sceneSlot is not touched.
void IntermediatCutScene::StartCommentaryScene(int value, SCENE_FINISH_CALLBACK callback, Comment comment) {
    commentarySlot.Stop();
    if (value == static_cast<int>(Scene::CommentaryDiscussion))
        commentarySlot = StartRoutine(Commentary(std::move(callback), comment));
}

// Turns the light that FindOfType returns, and does nothing when there is none.
void IntermediatCutScene::SetCommentaryLightingON() {
    if (const Ref<Light> sun = FindOfType<Light>()) sun->node->SetRotation(Euler(LIGHT_ON));
}

void IntermediatCutScene::SetCommentaryLightingOFF() {
    if (const Ref<Light> sun = FindOfType<Light>()) sun->node->SetRotation(Euler(LIGHT_OFF));
}

// Close gives the game UI back but does not switch the camera back.
void IntermediatCutScene::Open() {
    running = true;
    scene.matchManager->EnableGameUI(false);
    scene.cameraManager->EnableCutSceneCamera();
}

// Looks for a tap before its first wait, so a press in the very frame the scene opens already ends
// it. With tappable false the full time passes whatever is pressed. The flag behind tapped is
// written only on a tap, so the caller must set it to false first and keep it alive until this
// returns.
Routine IntermediatCutScene::Hold(float seconds, bool tappable, bool* tapped) {
    const float end = Time::Now() + seconds;
    while (Time::Now() < end) {
        if (tappable && Input::WasPointerPressed()) {
            if (tapped) *tapped = true;
            co_return;
        }
        co_await NextFrame();
    }
}

// The flag is cleared and the UI restored before the callback runs, because the callback may start
// the next scene, and that scene's own settings must not be overwritten afterwards.
void IntermediatCutScene::Close(const SCENE_FINISH_CALLBACK& callback) {
    running = false;
    scene.matchManager->EnableGameUI(true);
    if (callback) callback();
}

// Ends a scene that has no player to show. The callback still runs, so that its caller is not left
// waiting.
void IntermediatCutScene::Missing(const SCENE_FINISH_CALLBACK& callback) {
    LogError("Player not found!");
    running = false;
    if (callback) callback();
}

void IntermediatCutScene::LowerTheBall() {
    Node& ball = *scene.ball->node;
    // Detached first, so that a parent it may be attached to can no longer carry it along. After
    // that only its height changes; x and z stay as they were.
    ball.SetParent({});
    scene.ball->SetPosition(WithY(ball.Position(), LOWERED_BALL));
}

Routine IntermediatCutScene::NotHappy(PlayerNotHappy who, SCENE_FINISH_CALLBACK callback) {
    Open();
    LowerTheBall();
    // Lives in the coroutine's frame, so the same object serves the Begin and, several seconds
    // later, the End.
    const FieldingPoses poses(*scene.fielderController);
    // Only the captain's scene has a remark of its own; the bowler's plays without one.
    if (who == PlayerNotHappy::Captain) scene.commentryManager->Play(Comment::CaptainNotHappy);
    const Ref<Fielder> player = who == PlayerNotHappy::Captain ? poses.CutSceneCaptainNotHappyBegin()
                                                               : poses.CutSceneBowlerNotHappyBegin();
    if (!player) co_return Missing(callback);
    scene.cameraManager->GetCutSceneCamera().PlayerNotHappy(player->Avatar(), player->LookTarget());
    co_await Hold(BOWLER_NOT_HAPPY_SHOW_TIME, true);
    co_await Seconds(CLOSING_PAUSE);
    who == PlayerNotHappy::Captain ? poses.CutSceneCaptainNotHappyEnd() : poses.CutSceneBowlerNotHappyEnd();
    Close(callback);
}

Routine IntermediatCutScene::StrikerRelaxingScene(SCENE_FINISH_CALLBACK callback) {
    Open();
    scene.cameraManager->GetCutSceneCamera().StrikerRelaxing();
    const FieldingPoses poses(*scene.fielderController);
    // Comes before the bowler's warm-up because it puts the whole side into relaxed clips, the
    // bowler included. The other way round it would stop him and replace his warm-up with the idle
    // clip.
    poses.CutSceneBatsmanRelaxingBegin();
    scene.bowlingController->CutSceneBowlerWarmUpBegin(batsmanRelaxingBowlerPosition);
    scene.battingController->CutSceneStrikerRelaxingBegin();
    co_await Hold(STRIKER_RELAX_SHOW_TIME, true);
    co_await Seconds(CLOSING_PAUSE);
    scene.battingController->CutSceneStrikerRelaxingEnd();
    // Here too the bowler's own call comes last: this one gives him the same ready clip as the
    // fielders, and the call after it ends his warm-up.
    poses.CutSceneBatsmanRelaxingEnd();
    scene.bowlingController->CutSceneBowlerWarmUpEnd();
    Close(callback);
}

Routine IntermediatCutScene::BatsmenDiscussionScene(SCENE_FINISH_CALLBACK callback) {
    // Nothing to talk over without a target still to chase.
    if (scene.scoreController->GetScore().RunsNeeded() <= 0) {
        // Nothing has been opened yet, so the game UI and the camera are left as they were.
        if (callback) callback();
        co_return;
    }
    Open();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::BatsmenDiscussion);
    const FieldingPoses poses(*scene.fielderController);
    poses.CutSceneBatsmanRelaxingBegin();
    scene.bowlingController->CutSceneBowlerWarmUpBegin(batsmanRelaxingBowlerPosition);
    scene.battingController->CutSceneBatsmenDiscussionBegin();
    // Their clips play on the spot: they meet in mid-pitch, face to face across it, side-on to the shot.
    for (const float side : {-1.f, 1.f}) {
        BattingController& pair = *scene.battingController;
        Node& batsman = *(side < 0 ? pair.GetStriker() : pair.GetNonStriker())->node;
        const float gap = TheStaging().talkGap;
        // With a gap of 2 the striker stands at x = -1 and the non-striker at x = 1. Each looks at
        // a point beyond the other, at 2 and -2, which gives the same direction as looking at him.
        // This follows the Begin call above, so that these places are the ones that hold.
        batsman.SetPosition({side * gap / 2, 0, 0});
        batsman.LookAt({-side * gap, 0, 0});
    }
    co_await Hold(BATSMEN_DISCUSSION_SHOW_TIME, true);
    co_await Seconds(CLOSING_PAUSE);
    scene.battingController->CutSceneBatsmenDiscussionEnd();
    poses.CutSceneBatsmanRelaxingEnd();
    scene.bowlingController->CutSceneBowlerWarmUpEnd();
    Close(callback);
}

Routine IntermediatCutScene::FieldSetting(SCENE_FINISH_CALLBACK callback) {
    Open();
    const FieldingPoses poses(*scene.fielderController);
    const Ref<Fielder> bowler = poses.CutSceneBowlerFieldSetupBegin(*bowlerFieldSettingBowlerPosition);
    if (!bowler) co_return Missing(callback);
    // The camera is given the man himself and his look target, where the discussion scene below
    // gives it fixed marks.
    scene.cameraManager->GetCutSceneCamera().BowlerFieldSetup(bowler->Avatar(), bowler->LookTarget());
    co_await Hold(BOWLER_FIELD_SETUP_SHOW_TIME, true);
    co_await Seconds(CLOSING_PAUSE);
    poses.CutSceneBowlerFieldSetupEnd();
    Close(callback);
}

Routine IntermediatCutScene::CaptainBowler(SCENE_FINISH_CALLBACK callback) {
    Open();
    const FieldingPoses poses(*scene.fielderController);
    const FieldingPoses::Discussion pair = poses.CutSceneCaptainBowlerDiscussionBegin(
        *captainBowlerDiscussionCaptainPosition, *captainBowlerDiscussionBowlerPosition);
    if (!pair.captain || !pair.bowler) co_return Missing(callback);
    // Framed on the stage marks and not on the players, so the shot is the same whoever fills the
    // captain's part.
    scene.cameraManager->GetCutSceneCamera().CaptainBowlerDiscussion(captainBowlerDiscussionStagePosition,
                                                                     captainBowlerDiscussionLookTarget);
    co_await Hold(CAPTAIN_BOWLER_DISCUSSION_SHOW_TIME, true);
    co_await Seconds(CLOSING_PAUSE);
    poses.CutSceneCaptainBowlerDiscussionEnd(pair);
    Close(callback);
}

Routine IntermediatCutScene::CheerLeadersScene(SCENE_FINISH_CALLBACK callback) {
    Open();
    CheerLeadersObj->SetActive(true);
    MiscManager::PlayCheerLeadersMusic();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::CheerLeadersDanceFocus);
    bool tapped = false;
    co_await Hold(CHEER_LEADERS_DANCE_SHOW_TIME, true, &tapped);
    // A tap starts the count before the closing pause, so the dancers go 4 seconds after it and
    // not 5. The second count below then finds them hidden already, which does no harm.
    if (tapped) StartRoutine(DisableObjAfterDelay(CheerLeadersObj, HIDE_DELAY));
    co_await Seconds(CLOSING_PAUSE);
    // Not stored in sceneSlot, so starting another scene does not cancel the hiding.
    StartRoutine(DisableObjAfterDelay(CheerLeadersObj, HIDE_DELAY));
    Close(callback);
}

// One routine for both directions. The skip button, the reacting fielders and the spoken remarks
// belong only to the bowler's version; the batsman's has the two men, the camera and a show time
// of its own.
Routine IntermediatCutScene::Sledging(bool byBowler, SCENE_FINISH_CALLBACK callback) {
    Open();
    if (byBowler) scene.matchManager->EnableSkipUI(true);
    const FieldingPoses poses(*scene.fielderController);
    if (byBowler) poses.CutSceneFieldersReactingToSledging();
    scene.bowlingController->CutSceneBowlerSledgingBatsmanBegin();
    scene.battingController->CutSceneStrikerReactingToSledgingBegin();
    // Wherever the ball left him, the bowler comes up to the striker, face to face.
    const Node& striker = *scene.battingController->GetStriker()->node;
    Node& bowler = *scene.bowlingController->GetBowler()->node;
    // Placed along the way the striker faces: if he stands at z = 10 looking towards lower z, a
    // gap of 1.5 puts the bowler at z = 8.5.
    bowler.SetPosition(striker.Position() + striker.Forward() * TheStaging().sledgingGap);
    // The target is taken at the bowler's own height, so he turns towards the striker without
    // tilting up or down.
    bowler.LookAt(WithY(striker.Position(), bowler.Position().y));
    scene.cameraManager->GetCutSceneCamera().FaceToFace(bowler, striker);
    CommentryManager& commentary = *scene.commentryManager;
    if (byBowler) commentary.Play(Comment::SledgingBegin);
    const float start = Time::Now();
    const float end =
        start + (byBowler ? BOWLER_SLEDGING_BATSMAN_SHOW_TIME : BATSMAN_SLEDGING_BOWLER_SHOW_TIME);
    // The first two flags let each later remark play once, although its time window stays open for
    // many frames. The third picks the closing pause.
    bool again = false, closing = false, tapped = false;
    // Does the work of Hold in a loop of its own, because remarks have to be started while it
    // waits for the tap.
    while (Time::Now() < end) {
        if (Input::WasPointerPressed()) {
            tapped = true;
            break;
        }
        const float since = Time::Now() - start;
        // A window and not an exact moment, since a frame seldom falls on the mark: the first one
        // past 8 seconds, say at 8.02, plays the remark. If no frame falls before 12, the remark
        // is dropped instead of coming late.
        if (byBowler && !again && since > SLEDGE_AGAIN_FROM && since < SLEDGE_AGAIN_TO) {
            again = true;
            commentary.Play(Comment::SledgingBegin);
        }
        if (byBowler && !closing && since > SLEDGE_END_FROM && since < SLEDGE_END_TO) {
            closing = true;
            commentary.Play(Comment::SledgingEnd);
        }
        co_await NextFrame();
    }
    // Only a tap in the bowler's version shortens the pause to a tenth of a second; in the
    // batsman's version a tap still leaves the full second.
    co_await Seconds(tapped && byBowler ? SLEDGING_CLOSING_PAUSE : CLOSING_PAUSE);
    // Must match the conditions at the start: the button was shown and the fielders staged only in
    // the bowler's version.
    if (byBowler) {
        scene.matchManager->EnableSkipUI(false);
        poses.CutSceneFieldersReactingToSledgingEnd();
    }
    scene.bowlingController->CutSceneBowlerSledgingBatsmanEnd();
    scene.battingController->CutSceneStrikerReactingToSledgingEnd();
    Close(callback);
}

Routine IntermediatCutScene::Grass(SCENE_FINISH_CALLBACK callback) {
    Open();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::FocusPitchForMatchInfo);
    // Switched on for this shot alone and off again before Close, so that the text is not seen
    // during play.
    grass3DTextContainer->SetActive(true);
    co_await Hold(CAMERAFOCUS_SHOW_TIME, true);
    co_await Seconds(CLOSING_PAUSE);
    grass3DTextContainer->SetActive(false);
    Close(callback);
}

Routine IntermediatCutScene::Dugout(DugoutPlayers::Reaction reaction, SCENE_FINISH_CALLBACK callback) {
    Open();
    scene.dugoutManager->ShowDugout(true, reaction);
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::DugoutFocus);
    // Whatever is tapped, the dugout has its full time.
    co_await Hold(DUGOUT_SHOW_TIME, false);
    // Half the usual pause, after a hold that a tap cannot shorten.
    co_await Seconds(DUGOUT_CLOSING_PAUSE);
    Close(callback);
}

// The bowler's unhappy scene again, with the same pose, shot and show time. It sets things up
// itself instead of calling Open because the skip button has to be switched off too.
Routine IntermediatCutScene::FaceOff(SCENE_FINISH_CALLBACK callback) {
    running = true;
    scene.matchManager->EnableGameUI(false);
    scene.matchManager->EnableSkipUI(false);
    scene.cameraManager->EnableCutSceneCamera();
    LowerTheBall();
    const FieldingPoses poses(*scene.fielderController);
    const Ref<Fielder> bowler = poses.CutSceneBowlerNotHappyBegin();
    if (!bowler) co_return Missing(callback);
    scene.cameraManager->GetCutSceneCamera().PlayerNotHappy(bowler->Avatar(), bowler->LookTarget());
    co_await Hold(BOWLER_NOT_HAPPY_SHOW_TIME, true);
    co_await Seconds(CLOSING_PAUSE);
    poses.CutSceneBowlerNotHappyEnd();
    Close(callback);
}

// Goes through neither Open nor Close, so running keeps its value and the game UI stays as it is.
// The light is turned for the box at the start and turned back at the end.
Routine IntermediatCutScene::Commentary(SCENE_FINISH_CALLBACK callback, Comment comment) {
    SetCommentaryLightingON();
    scene.cameraManager->EnableCutSceneCamera();
    Commentators->SetActive(true);
    // Only a saved value of 2 selects Hindi. With nothing saved it reads as 1, which gives the
    // English shot and clips.
    const bool hindi = Preferences::GetInt(GameData::PREFS_COMMENTARY_LANG, 1) == 2;
    scene.cameraManager->GetCutSceneCamera().Play(hindi ? CutSceneCamera::Shot::CommentaryFocusHindi
                                                        : CutSceneCamera::Shot::CommentaryFocusEnglish);
    for (const Ref<Figure>& voice : Commentators->GetAllInChildren<Figure>())
        voice->animator->Play(hindi ? "commentary_hindi" : "commentary_english_2");
    scene.commentryManager->Play(comment);
    bool tapped = false;
    co_await Hold(COMMENTARY_SHOW_TIME, true, &tapped);
    // Counted from the tap, so the box goes one closing pause sooner than the count started below
    // would hide it.
    if (tapped) StartRoutine(DisableObjAfterDelay(Commentators, COMMENTARY_HIDE_DELAY));
    co_await Seconds(CLOSING_PAUSE);
    StartRoutine(DisableObjAfterDelay(Commentators, COMMENTARY_HIDE_DELAY));
    // The sun turns back as the box closes.
    SetCommentaryLightingOFF();
    // Called directly, since Close would also clear running and bring the game UI back, and
    // neither was changed here.
    if (callback) callback();
}

// The reference is tested after the wait, when the node is about to be used, and an empty one is
// passed over.
Routine IntermediatCutScene::DisableObjAfterDelay(Ref<Node> obj, float delay) {
    co_await Seconds(delay);
    if (obj) obj->SetActive(false);
}

}  // namespace game
