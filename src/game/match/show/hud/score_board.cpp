/*
 * Builds a scorecard from a side's stored score and shows it until it is closed. Initialize makes
 * one row per batsman from a template and adds up the totals on the way; Show then reveals the
 * card and keeps the caller's callback. OnOK is the single way out, for the button and the
 * countdown alike, and hands control back through that callback. Initialize must run again for new
 * figures to appear.
 */
#include "game/match/show/hud/score_board.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr int COUNT_DOWN_TIME = 5;

}  // namespace

REGISTER_CONTROLLER(ScoreBoard);

void ScoreBoard::Initialize(const Score::Team& side, int innings) {
    // Removes the rows of the last card, which would otherwise stay above the new ones.
    ClearClones(rowTemplate);
    const Score::Extras& extras = side.extras;
    // Starts from the extras, since the batsmen's own runs do not include them.
    int runs = extras.Total();
    int balls = 0;
    int wickets = 0;
    for (const auto& [id, line] : side.batsmenScore) {
        AddRow(line);
        runs += line.runs;
        balls += line.balls;
        // The flag adds one for a batsman who is out and nothing otherwise.
        wickets += line.isOut;
    }
    // The part after the point is a count of balls, not a decimal: 27 balls at six an over read
    // 4.3.
    const std::string overs = fmt::format("{}.{}", balls / BALLS_PER_OVER, balls % BALLS_PER_OVER);

    extrasItem->Find<Text>("runs")->SetLiteral(fmt::format("{} ([B]{}, [LB]{}, [W]{}, [NB]{})",
                                                           extras.Total(), extras.byes, extras.legByes,
                                                           extras.wide, extras.noBall));
    totalItem->Find<Text>("runs")->Set(fmt::format("{} - {} in {} Overs", runs, wickets, overs));
    // The new rows are cloned after these two items exist, so both are moved to the end, the total
    // last.
    extrasItem->SetAsLastSibling();
    totalItem->SetAsLastSibling();

    const std::string ordinal = Utility::NumberToName(innings);
    // An innings number without a name leaves the heading blank instead of a lone " Innings".
    topPanelInnings->Set(ordinal.empty() ? "" : ordinal + " Innings");
    topPanelScore->Set(fmt::format("{}-{} ({})", runs, wickets, overs));
    topPanelCountry->SetLiteral(side.team.country.empty() ? side.team.id : side.team.country);
    topPanelFlag->SetPicture(side.team.flag);
    topPanelFlag->SetActive(!side.team.flag.empty());
}

void ScoreBoard::AddRow(const Score::BatsmanScore& line) {
    const Ref<Node> row = Clone(rowTemplate);
    // Being out wins over still being marked as playing, so such a line shows how the wicket fell.
    const bool atCrease = line.isPlaying && !line.isOut;
    row->Find("atCrease")->SetActive(atCrease);
    row->Find<Text>("name")->SetLiteral(line.isCaptain ? line.name + " (C)" : line.name);
    row->Find<Text>("wicketInfo")->SetLiteral(atCrease ? "NOT OUT" : line.wicketBy);
    row->Find<Text>("runs")->Set(line.runs);
    row->Find<Text>("balls")->Set(line.balls);
    row->Find<Text>("fours")->Set(line.fours);
    row->Find<Text>("sixers")->Set(line.sixes);
    // Runs per hundred balls: 45 off 30 gives 150.0. A batsman who has faced no ball gets 0, which
    // avoids a division by zero.
    const float strikeRate = line.balls == 0 ? 0 : static_cast<float>(line.runs) / line.balls * 100;
    row->Find<Text>("strikeRate")->Set(fmt::format("{:.1f}", strikeRate));
}

void ScoreBoard::Show(SCOREBOARD_DISPLAY_COMPLETE_CALLBACK onClosed) {
    scoreDisplayCallback = std::move(onClosed);
    // Clears what an earlier countdown may have left, as other formats never write to it.
    txtSelectTimer->Set("");
    SetActive(true);
    if (Preferences::GetInt(GameData::PREFS_MATCH_FORMAT) == GameData::MULTIPLAYER_SCORE)
        StartRoutine(CountDown());
}

void ScoreBoard::OnOK() {
    MiscManager::PlayButtonClickSound();
    SetActive(false);
    // The callback is taken out before it is called, so a second close does not run it again.
    if (const auto onClosed = std::exchange(scoreDisplayCallback, nullptr)) onClosed();
}

/// In real time, since the match is paused behind the card.
Routine ScoreBoard::CountDown() {
    // The first text comes after one second and reads 4; 0 appears after five, and the card closes
    // right then.
    for (int timeLeft = COUNT_DOWN_TIME - 1; timeLeft >= 0; --timeLeft) {
        co_await RealSeconds(1);
        txtSelectTimer->Set(fmt::format("TIME LEFT: {}", timeLeft));
    }
    OnOK();
}

}  // namespace game
