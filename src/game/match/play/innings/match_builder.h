// Builds play's half of "GameScene" from the records: the ball, the match manager, the score book, the three
// sides and the duel's manager, each with the hearers of the ball's story that are play's. The show adds its
// own half as play's is built, at the steps below, so that every part is made where it always stood among
// the others: the order in which parts are made is the order in which they start and update.
#pragma once

#include "game/match/play/core/match_scene.h"
#include "game/records/fwd.h"

namespace game {

class BatsmanChoice;
class ConfidenceBars;
class DuelScreens;
class OverStrip;
class ScoreStrip;
class SpeedGun;

/// What the builder asks of the show's half, once each and in this order. A show that does nothing still
/// answers with every part asked for, and sets every show handle of `MatchScene` by the end of
/// `AddPresentation`.
class ShowHalf {
public:
    struct ScoreStrips {
        Ref<ScoreStrip> score;
        Ref<OverStrip> thisOver;
    };

    /// Once the ball exists.
    virtual void AddBallMarks() = 0;
    /// The strips that the score book keeps up to date.
    virtual ScoreStrips AddScoreStrips() = 0;
    /// Once the score book exists: the pause menu, the tutorial and the screens around the innings, on the
    /// scoring node where they are components.
    virtual void AddScoringScreens(Node& scoring) = 0;
    /// Once the fielders stand in their places: the panel that sets the field, and the zones its markers
    /// feel.
    virtual void AddFieldPanel(Node& side) = 0;
    /// Once the bowling side's controls are loaded, in `hud`: the bowler's choice, and the speed gun that
    /// stands among the controls.
    virtual Ref<SpeedGun> AddBowlingScreens(Node& hud) = 0;
    struct BattingScreens {
        Ref<BatsmanChoice> choice;
        Ref<ConfidenceBars> confidence;
    };
    /// Once the batting side's controls are loaded, in `hud`: the batsmen's choice, and the confidence bars
    /// and the timing bar that stand among the controls.
    virtual BattingScreens AddBattingScreens(Node& hud) = 0;
    /// Once both sides exist: the cameras, the sounds, the commentators, the cut scenes and the screens.
    virtual void AddPresentation() = 0;
    /// On the duel's node, before its manager.
    virtual Ref<DuelScreens> AddDuelScreens(Node& duel) = 0;
    /// Last: the show's hearers of the ball's story.
    virtual void ListenToTheBall() = 0;

protected:
    ~ShowHalf() = default;
};

/// Makes `scene` the match that the records and the preferences describe, with `show` adding its half.
void BuildMatchPlay(MatchScene& scene, ShowHalf& show);

}  // namespace game
