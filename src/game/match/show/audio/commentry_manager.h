// The commentator. Comments wait in a queue and are spoken one at a time; remarks are said at once, or after
// a short pause, and most of them cut in on whatever is being said.
#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/show/audio/comment_lines.h"
#include "game/records/fwd.h"

namespace game {

struct ShotPlayed;

class CommentryManager final : public Component, public Commentary {
public:
    using Comment = game::Comment;

    /// Loads every line of the chosen language, so that nothing is read from storage during play.
    void Initialize() override;

    /// The whole call is dropped when it ends with the comment that the last call ended with.
    void Queue(const std::vector<Comment>& comments);
    void Queue(Comment comment) override { Queue(std::vector{comment}); }
    /// Empties the queue first. What is being said goes on.
    void Play(Comment comment) override;
    /// Takes the first comment off the queue and says it; one without lines is dropped in silence.
    void PlayQueue();
    /// The commentators finish what they have begun, and what is queued after it.
    void StopCommentary() {}

    bool IsPlaying() const;
    /// The resource path of what was last begun.
    const std::string& LastSaid() const { return lastSaid; }
    /// Stored, and scaled by the sound switch.
    void SetVolume(float vol);

    void OnHitBody() override { CutIn("HitBody"); }
    void OnMatchStart() override { CutIn("MatchStart"); }
    void OnMatchEnd() override { CutIn("MatchEnd"); }
    void OnHitOut() override { CutIn("Out"); }
    void OnMissTiming() { CutIn("MissTiming"); }
    void OnPlayerBowlingScoreHigh() { CutIn("PlayerBowlingScoreHigh"); }
    void OnSelectBowler() { CutIn("SelectBowler"); }
    void OnLastBallOfInnings() override { CutIn("LastBall"); }
    void OnSuperOver() { CutIn("SuperOver"); }

    void OnHitZero() { CutInAfter(1, "Zero"); }
    void OnHitOne() { CutInAfter(1, "Ones"); }
    void OnHitTwo() { CutInAfter(2, "Twos"); }
    void OnHitThree() { CutInAfter(2, "Threes"); }
    void OnHitFour() { CutInAfter(1, "Fours"); }
    void OnHitSix(bool isHelicopter);
    /// The named comment on a shot, and the cut-in on its runs or on a miss.
    void RemarkOnShot(const ShotPlayed& shot);

    void OnHatrickFour() { Say("HatrickFours"); }
    void OnHatrickSix() { Say("HatrickSixes"); }
    void OnFireSound() { Say("OnFire"); }

    /// 0 all-rounder, 1 star, 2 pace, 3 spin.
    void OnIntroBowler(int id) override;
    void OnOppoBowlingScoreHigh();
    void OnStartOfTheMatch() override;

private:
    /// Which clips of a set may be drawn: from `first`, that many or all that there are.
    struct Among {
        size_t first;
        size_t count;
    };
    static constexpr Among ALL{0, SIZE_MAX};

    void OnBind() override;
    void OnUpdate() override;

    void ApplyVolume();
    const std::vector<std::string>& Remarks(std::string_view set) const;
    /// Gives the remark's length.
    float Say(std::string_view set, Among among = ALL);
    float CutIn(std::string_view set, Among among = ALL);
    void CutInAfter(float delay, std::string_view set, Among among = ALL);
    void SpeedBack();

    Ref<AudioSource> audioSource;
    CommentLines lines;
    /// By line number; null for one that the language lacks.
    std::string_view language;
    /// Paths only: a match uses few of the clips, so each is read when it is said.
    std::map<std::string_view, std::vector<std::string>> remarks;
    std::deque<Comment> playList;
    Comment lastPlayedComment = Comment::Salutation;
    std::string lastSaid;
};

}  // namespace game
