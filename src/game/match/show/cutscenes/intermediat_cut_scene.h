// Short scenes between deliveries: a player unhappy, the striker relaxing, the batsmen talking, the field
// being set, captain and bowler talking, sledging, a face-off, a text on the grass, cheerleaders, the
// dugout, and the commentators in their box. One scene at a time, and one commentary-box scene beside it.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/match/play/core/comment.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/cutscenes/dugout_manager.h"

namespace game {

class IntermediatCutScene final : public Component {
public:
    // clang-format off
    enum class Scene {
        BowlerNotHappy, CaptainNotHappy, StrikerRelaxing, BatsmenDiscussion, BowlerSettingField,
        CaptainBowlerDiscussion, CheerLeaders4, CheerLeaders6, CommentaryDiscussion, BowlerSledingBatsman,
        BatsmanSledgingBowler, CameraFocusGrass, Dugout_Neutral, Dugout_Happy, Dugout_Win, Dugout_Wicket,
        Dugout_Discussion, Dugout_Century, BowlerFaceOffChallengeBatsman
    };
    // clang-format on
    enum class PlayerNotHappy { Bowler, Captain };
    using SCENE_FINISH_CALLBACK = std::function<void()>;

    static constexpr int SCENE_COUNT = 19;
    static constexpr float BOWLER_NOT_HAPPY_SHOW_TIME = 2.5f;
    static constexpr float STRIKER_RELAX_SHOW_TIME = 5.0f;
    static constexpr float BOWLER_FIELD_SETUP_SHOW_TIME = 8.0f;
    static constexpr float CAPTAIN_BOWLER_DISCUSSION_SHOW_TIME = 8.0f;
    static constexpr float BATSMEN_DISCUSSION_SHOW_TIME = 7.0f;
    static constexpr float CHEER_LEADERS_DANCE_SHOW_TIME = 4.5f;
    static constexpr float COMMENTARY_SHOW_TIME = 3.0f;
    static constexpr float BOWLER_SLEDGING_BATSMAN_SHOW_TIME = 22.0f;
    static constexpr float BATSMAN_SLEDGING_BOWLER_SHOW_TIME = 22.0f;
    static constexpr float CAMERAFOCUS_SHOW_TIME = 3.5f;
    static constexpr float DUGOUT_SHOW_TIME = 4.5f;
    /// The voices stay this long after their box closes.
    static constexpr float COMMENTARY_HIDE_DELAY = 6;

    /// On the ground, with its stage points, cheerleaders, commentary box and grass text.
    static Ref<IntermediatCutScene> Create(Ref<Node> parent);

    /// Stops the running scene, without its closing steps or callback. Values outside 0..18 and the
    /// commentary box do nothing.
    void StartScene(int scene, SCENE_FINISH_CALLBACK callback);
    void StartCommentaryScene(int scene, SCENE_FINISH_CALLBACK callback, Comment comment);
    /// Nothing writes the grass from here.
    void SetGrassTextContent(const std::string& /*content*/) {}
    void SetCommentaryLightingON();
    void SetCommentaryLightingOFF();

    bool IsRunning() const { return running; }
    Ref<Node> CheerLeaders() const { return CheerLeadersObj; }
    Ref<Node> GrassText() const { return grass3DTextContainer; }

private:
    Routine NotHappy(PlayerNotHappy who, SCENE_FINISH_CALLBACK callback);
    Routine StrikerRelaxingScene(SCENE_FINISH_CALLBACK callback);
    Routine BatsmenDiscussionScene(SCENE_FINISH_CALLBACK callback);
    Routine FieldSetting(SCENE_FINISH_CALLBACK callback);
    Routine CaptainBowler(SCENE_FINISH_CALLBACK callback);
    Routine CheerLeadersScene(SCENE_FINISH_CALLBACK callback);
    Routine Sledging(bool byBowler, SCENE_FINISH_CALLBACK callback);
    Routine Grass(SCENE_FINISH_CALLBACK callback);
    Routine Dugout(DugoutPlayers::Reaction reaction, SCENE_FINISH_CALLBACK callback);
    Routine FaceOff(SCENE_FINISH_CALLBACK callback);
    Routine Commentary(SCENE_FINISH_CALLBACK callback, Comment comment);
    Routine DisableObjAfterDelay(Ref<Node> obj, float delay);

    /// Game UI off and the cut-scene camera on.
    void Open();
    /// Until the show time has passed or, where allowed, a tap came. True when a tap ended it.
    Routine Hold(float seconds, bool tappable, bool* tapped = nullptr);
    void Close(const SCENE_FINISH_CALLBACK& callback);
    void Missing(const SCENE_FINISH_CALLBACK& callback);
    void LowerTheBall();

    const MatchShow& scene = CurrentShow();
    Ref<Node> batsmanRelaxingBowlerPosition;
    Ref<Node> bowlerFieldSettingBowlerPosition;
    Ref<Node> captainBowlerDiscussionCaptainPosition;
    Ref<Node> captainBowlerDiscussionBowlerPosition;
    Ref<Node> captainBowlerDiscussionStagePosition;
    Ref<Node> captainBowlerDiscussionLookTarget;
    Ref<Node> grass3DTextContainer;
    Ref<Node> CheerLeadersObj;
    Ref<Node> Commentators;
    RoutineHandle sceneSlot;
    RoutineHandle commentarySlot;
    bool running = false;
};

}  // namespace game
