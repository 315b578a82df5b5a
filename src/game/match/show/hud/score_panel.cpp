/*
 * Formats an innings' figures into the strip's texts and swaps the runs needed with the run rates.
 * SetFigures writes the chase texts even while they are hidden, so a swap needs no fresh score.
 * Which texts can be seen rests on two flags, chasing and showRunsNeeded: SetInnings and
 * InvertRunsNeededRunRate change them, and ShowRates turns them into visible texts.
 */
#include "game/match/show/hud/score_panel.h"

#include "engine/ui/layout.h"

namespace game {
namespace {

/// With no balls left there is no rate to show.
float Printable(float rate) {
    // NaN is caught as well as infinity, so 0 / 0 also prints as 0.
    return std::isfinite(rate) ? rate : 0;
}

}  // namespace

REGISTER_CONTROLLER(ScorePanel);

float ScorePanel::Top() const {
    return stripPlace->placement.inset[1].value + stripPlace->placement.size[1].value;
}

float ScorePanel::Width() const {
    return stripPlace->placement.size[0].value;
}

void ScorePanel::SetTeam(const Team& side) {
    team->Set(side.id);
    flag->SetPicture(side.flag);
    flag->SetActive(!side.flag.empty());
}

void ScorePanel::SetInnings(MatchInnings innings) {
    // A second innings opens on the runs needed; a first innings clears both flags, which leaves
    // the current rate as the only one of the four texts on show.
    chasing = showRunsNeeded = innings == MatchInnings::Second;
    ShowRates();
}

void ScorePanel::SetFigures(const Score& score) {
    runsWicketsText->Set(fmt::format("{}-{}", score.RunsTaken(), score.Wickets()));
    oversBallsText->Set(fmt::format("{}.{}", score.Overs(), score.Balls()));
    targetText->Set(fmt::format("TARGET {}", score.TargetRuns()));
    runsNeededText->Set(
        fmt::format("NEEDED {} RUNS IN {} BALLS", score.RunsNeeded(), score.BallsRemaining()));
    currentRunRateText->Set(fmt::format("CUR. RR {}", score.CurrentRunRate()));
    targetRunRateText->Set(fmt::format("REQ. RR {}", Printable(score.TargetRunRate())));
}

void ScorePanel::SetBatsman(int row, const Score::BatsmanScore& line, bool isStriker) {
    Node& crease = row == 0 ? *batsman1 : *batsman2;
    crease.Find<Text>("name")->SetLiteral(isStriker ? line.name + "*" : line.name);
    crease.Find<Text>("runs")->Set(line.runs);
    crease.Find<Text>("balls")->Set(fmt::format("({})", line.balls));
}

void ScorePanel::InvertRunsNeededRunRate() {
    // Outside a chase the flag stays false, so a swap there changes nothing on screen.
    showRunsNeeded = chasing && !showRunsNeeded;
    ShowRates();
}

void ScorePanel::ShowRates() {
    targetText->SetActive(chasing);
    runsNeededText->SetActive(showRunsNeeded);
    currentRunRateText->SetActive(!showRunsNeeded);
    targetRunRateText->SetActive(chasing && !showRunsNeeded);
}

void ScorePanel::TemperoryChallenge(const std::string& message) {
    bottomPanel->SetActive(false);
    temporaryChallengePanel->SetActive(true);
    challengeMsg->Set(message);
}

}  // namespace game
