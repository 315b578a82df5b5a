/*
 * Writes players' figures into card nodes that the layout already holds, looking each widget up by
 * name. ShowMatchUp fills the bowler's card and passes each batsman to ShowBatsman, which draws
 * the contest and hands back the bowler's share for averaging. Both kinds of card go through
 * ShowCard, which adds skill bars to what ShowPlayerCard writes. No state is kept between calls,
 * so a card changes only when it is filled again.
 */
#include "game/match/show/hud/match_up.h"

#include "base/strings.h"
#include "engine/ui/widgets.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

using Skills = std::array<float, 5>;
// The order must match the skill lists built in ShowBatsman and ShowMatchUp, since bars and values
// are paired by index alone.
constexpr std::array SKILL_BARS{"fast/bar", "medium/bar", "slow/bar", "spin/bar", "swing/bar"};

void ShowCard(Node& card, const Player& player, const std::string& style, const Skills& skills) {
    ShowPlayerCard(card, player, style);
    // Skills are divided by 100 for the slider, so 75 sets it to 0.75.
    for (size_t i = 0; i < skills.size(); ++i) card.Find<Slider>(SKILL_BARS[i])->SetValue(skills[i] / 100);
}

/// Answers the bowler's share of the contest.
float ShowBatsman(Node& card, const Player& batsman, const Player& bowler) {
    ShowCard(card, batsman, batsman.battingStyle,
             {batsman.bat_Fast, batsman.bat_Medium, batsman.bat_Slow, batsman.bat_Spin, batsman.bat_Swing});
    // Two players with no skill at all are evenly matched.
    const float share = Utility::getComparisionValueBetweenBatsmenAndBowler(bowler, batsman);
    // A comparison that is not a number would otherwise reach the sliders, the average and the
    // cast to int in EffectivePercent.
    const float strength = std::isnan(share) ? 0.5f : share;
    card.Find<Slider>("power")->SetValue(strength);
    // The slider holds the bowler's share while the text gives the batsman's: a strength of 0.25
    // reads "(75% EFFECTIVE)".
    card.Find<Text>("effective")->Set(fmt::format("({}% EFFECTIVE)", EffectivePercent(1 - strength)));
    return strength;
}

}  // namespace

int EffectivePercent(float share) {
    // The cast drops the fraction instead of rounding, so 0.625 gives 62.
    return static_cast<int>(share * 100);
}

void ShowPlayerCard(Node& card, const Player& player) {
    // The country may come from the other device, so only a known one names a picture. A team list's
    // player has his side's name for a country, and its code for a team.
    auto ink = GameData::JerseyTextColors_kvrLive.find(player.country);
    if (ink == GameData::JerseyTextColors_kvrLive.end())
        ink = GameData::JerseyTextColors_kvrLive.find(player.teamId);
    const bool known = ink != GameData::JerseyTextColors_kvrLive.end();
    card.Find<Image>("shirt")->SetPicture(known ? "UI/Cards/Players/Unlocked/" + ink->first : "");
    // Grades outside 0 to 3 are pulled to the nearest end before the shift to names that start at
    // one: 0 gives grade_1, and 7 gives grade_4.
    card.Find<Image>("grade")->SetPicture(
        fmt::format("UI/Cards/CardGrade/grade_{}", std::clamp(player.gradeVal, 0, 3) + 1));
    const Ref<Text> number = card.Find<Text>("number");
    number->Set(player.jerseyNum);
    number->color = known ? ink->second : colors::WHITE;
    card.Find<Text>("name")->SetLiteral(player.name);
    card.Find<Text>("level")->Set(player.levelNo);
}

void ShowPlayerCard(Node& card, const Player& player, const std::string& style) {
    ShowPlayerCard(card, player);
    card.Find<Text>("hand")->Set(ToLower(style) == "right" ? "RH" : "LH");
}

float ShowMatchUp(Node& half, const Player& bowler, const Player& first, const Player& second) {
    Node& card = *half.Find("bowler");
    ShowCard(card, bowler, bowler.bowlingStyle,
             {bowler.bow_Fast, bowler.bow_Medium, bowler.bow_Slow, bowler.bow_Spin, bowler.bow_Swing});
    card.Find<Text>("type")->Set(Utility::RephraseBowlingType(bowler.bowlingType));
    // The pair counts equally: shares of 0.5 and 0.25 answer 0.375.
    return (ShowBatsman(*half.Find("batsman1"), first, bowler) +
            ShowBatsman(*half.Find("batsman2"), second, bowler)) /
           2;
}

}  // namespace game
