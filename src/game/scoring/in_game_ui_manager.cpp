/*
 * Fills and shows the overlay that sets two bowlers side by side, each against the pair of batsmen
 * he faces. ShowSelectedData fills both halves through ShowMatchUp, which averages the two shares
 * that ShowBatsman answers. It then hands both averages and the callback to HoldOverlay, which
 * times the remark and the closing. Only after closing does that routine call back, pass the
 * strengths on and bring the score board back.
 */
#include "game/scoring/in_game_ui_manager.h"

#include "base/strings.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "game/data/look_tables.h"
#include "game/data/utility.h"
#include "game/data/xml_game_players.h"
#include "game/economy/user_deck_manager.h"
#include "game/match/match_manager.h"
#include "game/online/multiplayer_game_manager.h"
#include "game/presentation/audio/commentry_manager.h"
#include "game/scoring/score_controller.h"

namespace game {
namespace {

constexpr float POP_TIME = 0.5f;
constexpr float REMARK_DELAY = 1;
// Includes REMARK_DELAY: HoldOverlay waits 1 second and then the other 5. It must therefore stay
// the longer of the two.
constexpr float SHOW_TIME = 6;

/// Up to this many matches, the user's bowler always looks the stronger, by a margin in this range.
constexpr int FLATTERED_MATCHES = 2;
constexpr float LEAST_FLATTERY = 0.05f;
constexpr float MOST_FLATTERY = 0.1f;

using Skills = std::array<float, 5>;
// The order has to match the lists of skills passed to ShowCard: fast, medium, slow, spin, swing.
// A swap in one place would put a skill on the wrong bar without any error.
constexpr std::array SKILL_BARS{"fast/bar", "medium/bar", "slow/bar", "spin/bar", "swing/bar"};

// Cuts the fraction off instead of rounding, so 0.456 shows as 45.
int Percent(float share) {
    return static_cast<int>(share * 100);
}

void ShowCard(Node& card, const Player& player, const std::string& style, const Skills& skills) {
    // The country may come from the other device, so only a known one names a picture.
    const auto ink = GameData::JerseyTextColors_kvrLive.find(player.country);
    const bool known = ink != GameData::JerseyTextColors_kvrLive.end();
    card.Find<Image>("shirt")->SetPicture(known ? "UI/Cards/Players/Unlocked/" + player.country : "");
    // The clamp keeps the picture name within grade_1 to grade_4 whatever number arrives; a grade
    // of 7 shows grade_4.
    card.Find<Image>("grade")->SetPicture(
        fmt::format("UI/Cards/CardGrade/grade_{}", std::clamp(player.gradeVal, 0, 3) + 1));
    const Ref<Text> number = card.Find<Text>("number");
    number->Set(player.jerseyNum);
    // The iterator may be read only when the country was found, hence the test before ink->second.
    number->color = known ? ink->second : colors::WHITE;
    card.Find<Text>("name")->SetLiteral(player.name);
    card.Find<Text>("level")->Set(player.levelNo);
    // Anything but "right", in whatever case, counts as left-handed, an empty style included.
    card.Find<Text>("hand")->Set(ToLower(style) == "right" ? "RH" : "LH");
    // Skills run to 100 and the bars to 1, so 75 fills three quarters.
    for (size_t i = 0; i < skills.size(); ++i) card.Find<Slider>(SKILL_BARS[i])->SetValue(skills[i] / 100);
}

/// Answers the bowler's share of the contest.
float ShowBatsman(Node& card, const Player& batsman, const Player& bowler) {
    ShowCard(card, batsman, batsman.battingStyle,
             {batsman.bat_Fast, batsman.bat_Medium, batsman.bat_Slow, batsman.bat_Spin, batsman.bat_Swing});
    // The share belongs to the bowler, while the text speaks for the batsman and shows the rest:
    // 0.75 reads as "(25% EFFECTIVE)".
    const float strength = Utility::getComparisionValueBetweenBatsmenAndBowler(bowler, batsman);
    card.Find<Slider>("power")->SetValue(strength);
    card.Find<Text>("effective")->Set(fmt::format("({}% EFFECTIVE)", Percent(1 - strength)));
    return strength;
}

/// Answers the bowler's strength against the pair.
float ShowMatchUp(Node& half, const Player& bowler, const Player& first, const Player& second) {
    Node& card = *half.Find("bowler");
    ShowCard(card, bowler, bowler.bowlingStyle,
             {bowler.bow_Fast, bowler.bow_Medium, bowler.bow_Slow, bowler.bow_Spin, bowler.bow_Swing});
    card.Find<Text>("type")->Set(Utility::RephraseBowlingType(bowler.bowlingType));
    return (ShowBatsman(*half.Find("batsman1"), first, bowler) +
            ShowBatsman(*half.Find("batsman2"), second, bowler)) /
           2;
}

}  // namespace

/// The number comes from the other device.
const Player& InGameUIManager::OpponentBatsman(int battingOrder) const {
    const std::vector<Player>& side = scene.matchManager->GetGamePlayer().GetMyOpponentTeamPlayers();
    // The order counts from 1 and the list from 0. In a side of 11, a 0 gives the first player and
    // a 14 the last. The side must not be empty, as the clamp needs an upper bound of at least 1.
    return side.at(std::clamp(battingOrder, 1, static_cast<int>(side.size())) - 1);
}

void InGameUIManager::ShowSelectedData(PLAYER_STAT_SHOWN callback, const Player& selectedBowler,
                                       const Player& oppoBowler) {
    MultiplayerGameManager& duel = *scene.mpGameManager;
    const ScoreController& book = *scene.scoreController;
    const float player =
        ShowMatchUp(*overlay->Find("player"), selectedBowler, OpponentBatsman(duel.iOppoStrikerID),
                    OpponentBatsman(duel.iOppoNonStrikerID));

    // After an over, the book has yet to learn that the ends have changed.
    const bool changedEnds = book.TotalOversComplete() > 0;
    // Both orders put the batsman about to face the bowling in the "batsman1" place.
    float opponent =
        ShowMatchUp(*overlay->Find("opponent"), oppoBowler, changedEnds ? book.NonStriker() : book.Striker(),
                    changedEnds ? book.Striker() : book.NonStriker());
    // Runs after the cards are filled, so the power bars keep the computed shares and just the
    // totals and the remark change. With 0.5 against 0.6, the opponent drops to between 0.4 and
    // 0.45. A tie is changed too.
    if (opponent >= player && UserDeckManager::Instance->TotalMatches <= FLATTERED_MATCHES) {
        opponent = player - Utility::Random(LEAST_FLATTERY, MOST_FLATTERY);
    }
    overlay->Find<Text>("player/strength")->Set(Percent(player));
    overlay->Find<Text>("opponent/strength")->Set(Percent(opponent));
    duel.SetOppoBowlerData(oppoBowler);
    StartRoutine(HoldOverlay(std::move(callback), player, opponent));
}

Routine InGameUIManager::HoldOverlay(PLAYER_STAT_SHOWN callback, float skillValuePlayer,
                                     float skillValueOppo) {
    const Ref<Node> cards = overlay->Find("cards");
    overlay->SetActive(true);
    // An earlier pop that is still running would go on changing the scale, so it is stopped before
    // the cards are set to zero.
    StopTweens(cards);
    cards->SetLocalScale(Vec3(0));
    TweenScale(cards, Vec3(1), {.time = POP_TIME, .ease = Ease::OutBack});

    co_await Seconds(REMARK_DELAY);
    // A tie goes to the player.
    skillValuePlayer >= skillValueOppo ? scene.commentryManager->OnPlayerBowlingScoreHigh()
                                       : scene.commentryManager->OnOppoBowlingScoreHigh();

    co_await Seconds(SHOW_TIME - REMARK_DELAY);
    overlay->SetActive(false);
    // The overlay is already hidden when the caller hears of it. The callback is called without a
    // test, so it must not be empty.
    callback();
    // Whole numbers, and so nearly always 0: both devices must agree on them, and only one may have been
    // flattered.
    scene.mpGameManager->SetBowlerStrategicValues(static_cast<int>(skillValuePlayer),
                                                  static_cast<int>(skillValueOppo));
    scene.mpGameManager->ShowScoreBoard(true);
    scene.mpGameManager->SetArrowButtonVisibility(true);
}

}  // namespace game
