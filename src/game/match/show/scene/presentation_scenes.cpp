/*
 * Builds the stadium with its scenery effects, brings the match in on top, and fills the match
 * show with its cameras, sounds, curtain and cut scenes. The stadium is made first, then the match
 * scene is loaded, then a director is added with the stage it should start from. `AddPresentation`
 * works on a show that already has its `gameScene` node, and leaves in it the handles through
 * which `MatchStageHand` plays the scenes.
 */
#include "game/match/show/scene/presentation_scenes.h"

#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/world.h"
#include "game/match/show/ambience/character_animation.h"
#include "game/match/show/ambience/firework.h"
#include "game/match/show/ambience/stadium_manager.h"
#include "game/match/show/ambience/stadium_props.h"
#include "game/match/show/ambience/uv_scrolling_dynamic_adboard.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/cutscenes/batsman_enter_cut_scene.h"
#include "game/match/show/cutscenes/bowler_intro_cut_scene.h"
#include "game/match/show/cutscenes/curtain.h"
#include "game/match/show/cutscenes/dugout_manager.h"
#include "game/match/show/cutscenes/match_intro_scene.h"
#include "game/match/show/cutscenes/new_toss_scene.h"
#include "game/match/show/cutscenes/players_entry_cut_scene.h"
#include "game/match/show/cutscenes/players_exit_cut_scene.h"
#include "game/match/show/cutscenes/presentation_ceremony_cut_scene.h"
#include "game/match/show/cutscenes/toss_scene.h"
#include "game/match/show/cutscenes/toss_set.h"
#include "game/match/show/cutscenes/winning_celebration.h"
#include "game/match/show/stages/stage_director.h"
#include "game/records/scene_names.h"

namespace game {

// The results of `Find` are used unchecked, so the scenery of each room must hold nodes named
// "Fireworks", "Flares" and "Sky".
void BuildStadium(int room) {
    constexpr float CLOUD_DRIFT = 0.15f;
    const Ground ground = BuildGround(room);
    // Kept in a list because it is needed twice: for the set-up here and for the advertising
    // boards below.
    const std::vector<Ref<Node>> fireworks = ground.scenery->Find("Fireworks")->Children();
    // The seed is raised before it is passed, so three fireworks get 1, 2 and 3, and no two share
    // a number.
    for (int seed = 0; const Ref<Node>& firework : fireworks) Firework::SetUp(*firework, ++seed);

    for (const Ref<Node>& flare : ground.scenery->Find("Flares")->Children())
        FlareAnimationHandler::Light(*flare);
    ground.scenery->Find("Sky")->Add<AutoRotate>(CLOUD_DRIFT);

    // The parts that run the ground as a whole share one node, apart from the scenery they work
    // on.
    const Ref<Node> stadium = Node::Create("Stadium");
    stadium->Add<StadiumManager>(ground.scenery, ground.title);
    stadium->Add<UVScrollingDynamicAdboard>(ground.scenery, fireworks);
    stadium->Add<CharacterAnimation>(ground, room);
}

// An overload takes the place of a default argument, because the header merely declares `Stage`
// and cannot name its values there.
void BuildStadiumScene(int room) {
    BuildStadiumScene(room, Stage::Match);
}

void BuildStadiumScene(int room, Stage stage) {
    BuildStadium(room);
    // Additive loading leaves the stadium just built in place.
    Scenes::LoadAdditive(scenes::GAME);
    Node::Create("Director")->Add<StageDirector>(stage);
}

void AddPresentation(MatchShow& scene) {
    // Puts the dugout 24 units outside the rope: a rope radius of 70, say, would place it at 94.
    constexpr float DUGOUT_DISTANCE = world::ROPE_RADIUS + 24;
    // `gameScene` is dereferenced at once, so it must be set before this function is called.
    Node& root = *scene.gameScene;
    scene.cameraManager = CameraManager::Create(&root);
    scene.soundManager = root.AddChild("Sounds")->Add<SoundManager>();
    scene.commentryManager = root.AddChild("Commentary")->Add<CommentryManager>();
    scene.curtain = LoadLayout("match/curtain")->GetInChildren<Curtain>();
    scene.bowlerIntroCutScene = LoadLayout("match/bowler_intro")->GetInChildren<BowlerIntroCutScene>();
    // Both walks live in this layout, so it is loaded once and searched for each of them.
    const Ref<Node> walks = LoadLayout("match/batsman_walk");
    scene.batsmanEnterCutScene = walks->GetInChildren<BatsmanEnterCutScene>();
    scene.batsmanExitCutScene = walks->GetInChildren<BatsmanExitCutScene>();
    scene.winningCelebration = WinningCelebration::Create(&root);
    scene.playersExitCutScene = LoadLayout("match/players_exit")->GetInChildren<PlayersExitCutScene>();
    scene.presentationCeremonyCutScene =
        LoadLayout("match/presentation")->GetInChildren<PresentationCeremonyCutScene>();
    scene.playersEntryCutScene = LoadLayout("match/players_entry")->GetInChildren<PlayersEntryCutScene>();
    scene.matchIntroScene = LoadLayout("match/match_intro")->GetInChildren<MatchIntroScene>();
    scene.tossSet = TossSet::Create(&root);
    scene.newTossScene = LoadLayout("match/toss")->GetInChildren<NewTossScene>();
    scene.tossScene = LoadLayout("match/fair_toss")->GetInChildren<TossScene>();

    const Ref<Node> dugout = root.AddChild("Dugout", AXIS_RIGHT * DUGOUT_DISTANCE);
    // It stands off to the right, so it is turned to face the origin.
    dugout->LookAt(Vec3(0));
    scene.dugoutManager = dugout->Add<DugoutManager>();
    scene.dugout = dugout;
}

}  // namespace game
