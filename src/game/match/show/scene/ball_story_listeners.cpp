// The show's hearers of a ball's story: the tutorial, the sounds and the crowd, the commentators and the
// cameras. Each takes the place that the story states for it among play's hearers.
#include "game/match/play/core/ball_remarks.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/tutorial_controller.h"

namespace game {

// The parts are read from the scene once, here, and each lambda keeps its own reference, so the
// tutorial, sounds, commentary and cameras must already be in the scene when this runs. A part put
// there or swapped later goes unheard.
void ListenToTheBall(MatchShow& scene) {
    BallStory& story = scene.story;
    const Ref<TutorialController> tutorial = scene.tutorialController;
    const Ref<SoundManager> sounds = scene.soundManager;
    const Ref<CommentryManager> commentary = scene.commentryManager;
    const Ref<CameraManager> cameras = scene.cameraManager;
    // A pointer, not a copy: the camera step below has to see the facts as they stand when a shot
    // is played, not as they were when the hearers were added.
    const MatchFacts* match = &scene.facts;
    using enum Hearer;

    story.delivered.Add(Tutorial, tutorial.Get(),
                        [tutorial](const Delivery& ball) { tutorial->BallDelivered(ball.ball); });

    story.played.Add(Tutorial, tutorial.Get(), [tutorial](const ShotPlayed&) { tutorial->BallPlayed(); });
    story.played.Add(Sounds, sounds.Get(), [sounds](const ShotPlayed& shot) { SoundTheShot(*sounds, shot); });
    story.played.Add(Commentary, commentary.Get(),
                     [commentary](const ShotPlayed& shot) { commentary->RemarkOnShot(shot); });
    story.played.Add(Cameras, cameras.Get(), [cameras, match](const ShotPlayed& shot) {
        // Worked out afresh for each shot, because the camera may have begun following from the
        // wire since the last one. Either condition alone is enough.
        const bool atOnce = match->IsPlayerTeamBowling() || cameras->IsFollowingFromTheWire();
        // An empty answer means that this shot leaves the fielder camera alone.
        if (const auto delay = FollowDelay(shot, atOnce)) cameras->DelayEnableFielderCamera(*delay);
    });

    story.struck.Add(Cameras, cameras.Get(),
                     [cameras](const StumpsBroken& hit) { cameras->BallHitStump(hit.where); });

    story.boundaryReached.Add(Cameras, cameras.Get(),
                              [cameras](Ball&, bool) { cameras->BallReachedBoundary(); });
    // The event's flag is ignored, so the crowd cheers alike for either value.
    story.boundaryReached.Add(Sounds, sounds.Get(), [sounds](Ball&, bool) {
        sounds->PlaySound(SoundType::AudienceCheerup, true, false);
    });

    story.ended.Add(Commentary, commentary.Get(),
                    [commentary](const BallEnd& end) { RemarkOnBallEnd(*commentary, end); });
}

}  // namespace game
