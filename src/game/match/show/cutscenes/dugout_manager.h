// The batting side's bench beside the rope. It exists only while a cut scene shows it.
// The next batsmen wait padded up at one end and the rest of the side at the other.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/scoring/score.h"
#include "game/match/show/core/match_show.h"
#include "game/records/data/team.h"

namespace game {

class Figure;

struct Bench {
    std::vector<Player> paddedUp;
    std::vector<Player> others;
};

/// Late in an innings the last men out fill the padded-up places.
Bench ChooseBench(const std::vector<Player>& side, const Score::BatsmenScores& lines, int strikerId,
                  int nonStrikerId);

class DugoutPlayers final : public Component {
public:
    enum class Reaction { NA, Watch, Discussion, Boundary, HalfCentury, WicketReady, Win };

    /// Seats the side as the score book has it now.
    void ShowDugout(const MatchShow& scene);
    void PlayAnim(Reaction reaction);

private:
    std::vector<Ref<Figure>> figures;
};

/// Its node is where the dugout stands.
class DugoutManager final : public Component {
public:
    void ShowDugout(bool enable, DugoutPlayers::Reaction reaction);

private:
    const MatchShow& scene = CurrentShow();
    Ref<DugoutPlayers> dugoutPlayers;
};

}  // namespace game
