// The scenes that the match waits on around an innings and between balls, and the curtain that covers a
// jump in the play. Play asks for them at the points where the order of a match calls for them; the show
// plays them, and each calls back once, when it is over.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/match/play/scoring/match_ending.h"
#include "game/match/play/scoring/score.h"
#include "game/records/fwd.h"

namespace game {

class MatchStage {
public:
    using Done = std::function<void()>;

    virtual void ShutCurtain() = 0;
    virtual void CloseCurtain() = 0;
    virtual void OpenCurtain() = 0;

    /// The card of the match over the fly-over. Answers how long it stays up.
    virtual float ShowMatchIntro() = 0;
    /// The toss, which tells `decided` whether the user bats. The development door may ask for the older,
    /// fair toss, once.
    virtual void ShowToss(std::function<void(bool userBats)> decided) = 0;

    virtual void StartFieldersEntryScene(Done then) = 0;
    virtual void StartBatsmenEntryScene(const Player& striker, const Player& nonStriker,
                                        const std::string& flag, Done then) = 0;
    virtual void StartBatsmenEnterScene(const std::string& flag, const Player& batsman, Done then) = 0;
    virtual void StartBatsmenExitScene(const std::string& flag, const Score::BatsmanScore& line,
                                       Done then) = 0;
    virtual void StartBowlerIntroScene(const std::string& flag, const Player& bowler, Done then) = 0;
    virtual void StartPlayersExitScene(PlayersExitType exitType, const std::string& resultText,
                                       Done then) = 0;
    /// Between the players' exit and the break: the ceremony for the winners, or straight on after a tie.
    virtual void StartMatchCeremony(const MatchEnding& ending,
                                    const std::optional<Score::BatsmanScore>& award, Done then) = 0;
    /// The duel's win screen: 0 is a plain win or a place in the semi-finals, 1 a close win or a place in
    /// the final, 2 the title.
    virtual void OnShowWinning(int winningAnimationID, Done then) = 0;
    virtual void HideDugout() = 0;

protected:
    ~MatchStage() = default;
};

}  // namespace game
