/*
 * Seats the batting side's waiting players in the dugout and has them react to the play.
 * `ChooseBench` picks who sits there from the side and its score lines, `DugoutPlayers` builds a
 * dressed figure for each, and `DugoutManager` creates or destroys the whole. The figures are
 * built before the reaction is played, since it goes only to those already seated.
 */
#include "game/match/show/cutscenes/dugout_manager.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"

namespace game {
namespace {

constexpr size_t PADDED_UP = 2;
constexpr size_t MOST_OTHERS = 7;
constexpr float PLACE_WIDTH = 9;

/// By reaction, from `Watch`.
const std::vector<const char*> REACTION_CLIPS[] = {{"idle"}, {"talk", "idle"},        {"clap", "celebrate"},
                                                   {"clap"}, {"dejected", "warm_up"}, {"celebrate"}};

}  // namespace

// Those with a score line who are neither out nor batting come first, then those who are out, from
// the last line back to the first, and the list is cut to two. The others follow in the side's own
// order, up to seven. With eleven players, two batting and two padded up, exactly seven are left.
Bench ChooseBench(const std::vector<Player>& side, const Score::BatsmenScores& lines, int strikerId,
                  int nonStrikerId) {
    const auto isBatting = [&](int id) { return id == strikerId || id == nonStrikerId; };
    Bench bench;
    std::vector<Player> out;
    for (const auto& [id, line] : lines) {
        const auto player = std::ranges::find(side, line.id, &Player::id);
        if (player == side.end()) continue;
        // A batsman at the crease who is not out goes to neither list. One whose line says he is
        // out goes to `out` even while he is still named as striker.
        if (line.isOut || !isBatting(line.id)) (line.isOut ? out : bench.paddedUp).push_back(*player);
    }
    bench.paddedUp.insert(bench.paddedUp.end(), out.rbegin(), out.rend());
    bench.paddedUp.resize(std::min(bench.paddedUp.size(), PADDED_UP));

    for (const Player& player : side) {
        const bool isPlaced =
            isBatting(player.id) || std::ranges::count(bench.paddedUp, player.id, &Player::id) > 0;
        if (!isPlaced && bench.others.size() < MOST_OTHERS) bench.others.push_back(player);
    }
    return bench;
}

void DugoutPlayers::ShowDugout(const MatchShow& scene) {
    // Emptying the list matters as much as destroying the figures: `seat` takes each place from
    // the list's size, which must start at 0.
    for (const Ref<Figure>& figure : std::exchange(figures, {})) figure->node->Destroy();
    const BattingController& batting = *scene.battingController;
    const Bench bench = ChooseBench(batting.GetBatsmenList(),
                                    scene.scoreController->GetTeam(batting.GetTeamName()).batsmenScore,
                                    batting.GetStriker()->Id(), batting.GetNonStriker()->Id());
    // The batting side's bench, in the kit its batsmen wear.
    const Kit kit = scene.matchManager->SideKit(TeamRole::Batting);
    const auto seat = [&](const Player& player, Figure::Outfit outfit) {
        const Ref<Figure> figure = Figure::Create(node, outfit);
        // Centres a full row of nine: the first figure stands at (0 - 4) * 9 = -36, the fifth at 0
        // and the ninth at 36. A shorter bench leaves the right end empty.
        figure->node->SetLocalPosition(AXIS_RIGHT * PLACE_WIDTH *
                                       (figures.size() - (PADDED_UP + MOST_OTHERS - 1) / 2.0f));
        figure->SetTeamType(batting.BattingTeam().teamType);
        figure->Dress(kit, Looks::Of(player));
        figure->SetNameAndNumber(player.jerseyName, player.jerseyNum);
        figures.push_back(figure);
    };
    for (const Player& player : bench.paddedUp) seat(player, Figure::Outfit::Batsman);
    for (const Player& player : bench.others) seat(player, Figure::Outfit::Fielder);
}

void DugoutPlayers::PlayAnim(Reaction reaction) {
    // The clip table begins at `Watch`, hence the 1 taken off below. A reaction outside the range
    // would index past the table, so it plays nothing.
    if (reaction < Reaction::Watch || reaction > Reaction::Win) return;
    for (const Ref<Figure>& figure : figures) {
        // Picked anew for each figure, so that neighbours may act differently where a reaction has
        // more than one clip.
        figure->animator->Play(Random().Pick(REACTION_CLIPS[static_cast<int>(reaction) - 1]));
    }
}

void DugoutManager::ShowDugout(bool enable, DugoutPlayers::Reaction reaction) {
    if (!enable) {
        if (dugoutPlayers) dugoutPlayers->node->Destroy();
        return;
    }
    if (!dugoutPlayers) dugoutPlayers = Instantiate("grounds/dugout", node)->Add<DugoutPlayers>();
    dugoutPlayers->ShowDugout(scene);
    dugoutPlayers->PlayAnim(reaction);
}

}  // namespace game
