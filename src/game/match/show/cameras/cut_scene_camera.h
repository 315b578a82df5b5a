// The camera of every cut scene. A shot plays one of its moves at its own field of view.
// No shot switches cameras: ask the camera manager for this one first.
#pragma once

#include <span>

#include "game/match/play/batting/batting_types.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/core/match_show.h"

namespace game {

class Dolly;

class CutSceneCamera final : public MatchCamera {
public:
    // clang-format off
    enum class Shot {
        BowlerIntro, BowlerWicketCelebration, StrikerRelaxing, GroundCompleteView,
        DRSBatsmenFocus, DRSFieldersFocus, DRSBatsmenCloseUp, DRSFieldersCloseUp,
        FieldersEntry, BatsmenEntry, BatsmanEnter, RetireBatsmanEnter, RetireBatsmanExit,
        BatsmanExitShame, BatsmanExitFrustrated, BatsmanExitProud,
        BatsmenDiscussion, BowlerSledgingBatsman, FocusPitchForMatchInfo, FocusRainCover,
        PlayersExit_Neutral, PlayersExit_BattingTeamWon, PlayersExit_BowlingTeamWon, PlayersExit_HandShake,
        PlayersExit_Rain, BatsmanShowOff_HalfCentury, BatsmanShowOff_FullCentury, BowlerShowOff_HatrickWickets,
        CheerLeadersDanceFocus, DugoutFocus, CommentaryFocusEnglish, CommentaryFocusHindi
    };
    // clang-format on

    static Ref<CutSceneCamera> Create(Ref<Node> parent);
    CutSceneCamera(Ref<Camera> camera, Ref<Dolly> dolly) : MatchCamera(camera), dolly(dolly) {}

    void Play(Shot shot);
    /// The shot framed on this man, not on the one it usually follows.
    void Play(Shot shot, Ref<Node> subject);
    void BowlerIntro() { Play(Shot::BowlerIntro); }
    void BowlerWicketCelebration() { Play(Shot::BowlerWicketCelebration); }
    void StrikerRelaxing() { Play(Shot::StrikerRelaxing); }
    void GroundCompleteView() { Play(Shot::GroundCompleteView); }
    void BatsmanExit(BatsmanMood mood);

    // These stand still in front of a player.
    void PlayerNotHappy(Ref<Node> player, Ref<Node> lookTarget);
    void BowlerFieldSetup(Ref<Node> player, Ref<Node> lookTarget);
    void CaptainBowlerDiscussion(Ref<Node> stage, Ref<Node> lookTarget);
    /// From the side of two men face to face, both in the frame.
    void FaceToFace(const Node& one, const Node& other);
    /// The commentary shots frame this box, which faces the field.
    void SetCommentaryBox(Ref<Node> box) { commentaryBox = box; }
    /// Null before the between-ball scenes have built it. Whoever films it shows it.
    Ref<Node> CommentaryBox() const { return commentaryBox; }

private:
    /// The camera back on its dolly, at a shot's own field of view.
    void Frame(float lift, float fov);
    void StandBefore(const Node& player, const Node& lookTarget, Vec3 offset, float fov);

    const MatchShow& scene = CurrentShow();
    Ref<Dolly> dolly;
    Ref<Node> commentaryBox;
};

}  // namespace game
