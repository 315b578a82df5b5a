// The break between periods of play: what each innings came to, and a countdown to the next innings or,
// after the last, to the result.
// The match fills it afresh for each break and is called back once, when it runs out or the player moves on.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/officials/match_screens.h"
#include "game/records/fwd.h"

namespace game {

/// One innings' block: the side, its total, its two best batsmen and two best bowlers.
class SessionScreenInningsSummary final : public Component {
public:
    void SetTeamInfo(const std::string& teamInfo, const std::string& flagPath);
    void SetScoreInfo(const std::string& scoreInfo) { scoreInfoText->Set(scoreInfo); }
    void SetBatsman_1_Info(const std::string& name, const std::string& data) { Fill("batsman1", name, data); }
    void SetBatsman_2_Info(const std::string& name, const std::string& data) { Fill("batsman2", name, data); }
    void SetBowler_1_Info(const std::string& name, const std::string& data) { Fill("bowler1", name, data); }
    void SetBowler_2_Info(const std::string& name, const std::string& data) { Fill("bowler2", name, data); }

private:
    void Fill(std::string_view line, const std::string& name, const std::string& data);

    Bound<Image> flag{"flag"};
    Bound<Text> teamInfoText{"teamInfo"};
    Bound<Text> scoreInfoText{"scoreInfo"};
};

class SessionScreen final : public Component, public BreakScreen {
public:
    using CALLBACK = std::function<void()>;

    using Line = SummaryLine;

    void SetInningsInfo(const std::string& text) override { inningsInfoText->SetLiteral(text); }
    void SetSessionInfo(const std::string& text) override { sessionInfoText->Set(text); }
    void Reset() override;
    void BuildSummaryPanel(const std::string& flag, const std::string& teamInfo, const std::string& scoreInfo,
                           const Line& batsman1, const Line& batsman2, const Line& bowler1,
                           const Line& bowler2) override;
    void Show(float waitTime, BreakLeadsTo next, CALLBACK then) override;
    void OnNextButtonClick();
    void Enable(bool enable) { node->SetActive(enable); }

private:
    void OnBind() override { OnClick("next", &SessionScreen::OnNextButtonClick); }
    void TimeCounter();
    void ShowTimeRemaining();
    void Finish();

    Bound<Text> inningsInfoText{"inningsInfo"};
    Bound<Text> sessionInfoText{"sessionInfo"};
    Bound<Node> inningsSummaryHolder{"holder"};
    Bound<Node> inningsSummaryPanelInstance{"summary"};
    Bound<Text> msgBegin{"msgBegin"};
    Bound<Text> timeCounter{"timeCounter"};
    Bound<Text> msgEnd{"msgEnd"};
    float timeDuration = 0;
    CALLBACK callback;
};

/// The countdown as the break screen shows it: "1:2:05" with "hours..", "2:05" with "minutes..", or the
/// seconds alone with "seconds..".
struct BreakCountdown {
    std::string counter;
    std::string unit;
};
BreakCountdown FormatBreakCountdown(float timeDuration);

}  // namespace game
