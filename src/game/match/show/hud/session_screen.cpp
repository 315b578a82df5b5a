/*
 * Fills the break screen with one cloned block per innings and counts down in steps of a second
 * until a stored callback is due. Reset and BuildSummaryPanel prepare the blocks, then Show starts
 * the clock. The clock running out and the next button both end in Finish, which stops the timer,
 * hides the screen and hands control back.
 */
#include "game/match/show/hud/session_screen.h"

#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(SessionScreenInningsSummary);
REGISTER_CONTROLLER(SessionScreen);

BreakCountdown FormatBreakCountdown(float timeDuration) {
    constexpr int HOUR = 3600, MINUTE = 60;
    const int secs = static_cast<int>(timeDuration);
    const int hours = secs / HOUR;
    // From an hour up, the minutes are what is left over after the hours: 3725 seconds are 62
    // minutes, and 62 % 60 gives the 2 of "1:2:05".
    const int minutes = secs >= HOUR ? static_cast<int>(timeDuration / MINUTE) % MINUTE : secs / MINUTE;
    const int seconds = secs % MINUTE;
    if (hours > 0) return {fmt::format("{}:{}:{:02}", hours, minutes, seconds), "hours.."};
    if (minutes > 0) return {fmt::format("{}:{:02}", minutes, seconds), "minutes.."};
    // Under a minute the value is printed before truncation, so a wait that is not in whole
    // seconds shows its fraction.
    return {fmt::format("{}", timeDuration), "seconds.."};
}

void SessionScreenInningsSummary::SetTeamInfo(const std::string& teamInfo, const std::string& flagPath) {
    teamInfoText->SetLiteral(teamInfo);
    flag->SetPicture(flagPath);
    flag->SetActive(!flagPath.empty());
}

void SessionScreenInningsSummary::Fill(std::string_view line, const std::string& name,
                                       const std::string& data) {
    // The four rows use the same child names, so the texts have to be looked up inside their own
    // row.
    const Ref<Node> row = node->Find(line);
    row->Find<Text>("name")->SetLiteral(name);
    row->Find<Text>("data")->SetLiteral(data);
}

void SessionScreen::Reset() {
    // BuildSummaryPanel adds a block on each call, so without this the blocks of the last break
    // would stay beside the new ones.
    ClearClones(inningsSummaryPanelInstance, inningsSummaryHolder);
}

void SessionScreen::BuildSummaryPanel(const std::string& flag, const std::string& teamInfo,
                                      const std::string& scoreInfo, const Line& batsman1,
                                      const Line& batsman2, const Line& bowler1, const Line& bowler2) {
    const Ref<Node> copy = Clone(inningsSummaryPanelInstance, inningsSummaryHolder);
    SessionScreenInningsSummary& block = *copy->Require<SessionScreenInningsSummary>();
    block.SetTeamInfo(teamInfo, flag);
    block.SetScoreInfo(scoreInfo);
    block.SetBatsman_1_Info(batsman1.name, batsman1.data);
    block.SetBatsman_2_Info(batsman2.name, batsman2.data);
    block.SetBowler_1_Info(bowler1.name, bowler1.data);
    block.SetBowler_2_Info(bowler2.name, bowler2.data);
    copy->SetActive(true);
}

void SessionScreen::Show(float waitTime, BreakLeadsTo next, CALLBACK then) {
    msgBegin->Set(next == BreakLeadsTo::Result ? "RESULT IN" : "NEXT INNINGS IN");
    timeDuration = waitTime;
    callback = std::move(then);
    node->SetActive(true);
    ShowTimeRemaining();
    // The full wait is already on screen, so the first step comes a second later.
    InvokeRepeating(&SessionScreen::TimeCounter, 1, 1);
}

void SessionScreen::TimeCounter() {
    timeDuration -= 1;
    ShowTimeRemaining();
}

void SessionScreen::ShowTimeRemaining() {
    const BreakCountdown shown = FormatBreakCountdown(timeDuration);
    timeCounter->Set(shown.counter);
    msgEnd->Set(shown.unit);
    // Below zero counts as over too: a wait of 2.5 goes 1.5, 0.5, -0.5 and ends on the third step.
    if (timeDuration <= 0) Finish();
}

void SessionScreen::OnNextButtonClick() {
    Finish();
}

void SessionScreen::Finish() {
    CancelInvoke(&SessionScreen::TimeCounter);
    node->SetActive(false);
    // The callback is taken out before it runs, so a second Finish finds nothing to call, and a
    // callback that calls Show again does not have its new one wiped.
    if (const CALLBACK then = std::exchange(callback, nullptr)) then();
}

}  // namespace game
