// What the set-up screens that pick two teams on two carousels share: a side's labels and place, and the
// buttons every such screen has.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/screens/offline/team_carousel.h"

namespace game::offline {

/// One of the two sides: "playerSide" or "oppoSide" below its screen, over its carousel.
struct SetUpSide {
    Ref<TeamScrollController> carousel;
    Ref<Text> type, name, rank;
    int typePointer = 0;
    int initialIndex = 0;
    std::string teamType = "ODI";
    int totalTeams = 1;
    /// The cell that was read, and the team it stands for.
    int rawIndex = 0;
    int dataIndex = 0;
    std::string teamId;

    static SetUpSide Of(Node& screen, std::string_view panel, Ref<TeamScrollController> carousel,
                        int initialIndex);
    /// The name and average rank of the carousel's team at `index`.
    void ShowTeam(int index) const;
    /// The quick match's team type at `typePointer`: its name, how many teams it has, and its cells.
    void ShowQuickMatchType();
    /// The quick match's carousels loop: once one has stopped, the team is the cell under its reading point.
    void ReadLoopingCarousel();
    /// The carousel brought back to the first team shown, which settles a moment later.
    void JumpToInitialTeam() const;
};

/// A carousel that has just been moved settles its cells a moment later.
Routine SnapCellsSoon(Ref<TeamScrollController> carousel);

/// The arrows of a screen that picks two teams: each side's team type, the overs and the difficulty, handed
/// to the screen's CycleTeamType(playerSide, delta), StepOvers(next) and StepDifficulty(next).
template <class Screen>
class TwoTeamArrows {
public:
    void OnPlayerNextTeamTypeClicked() { self().CycleTeamType(true, 1); }
    void OnPlayerPrevTeamTypeClicked() { self().CycleTeamType(true, -1); }
    void OnOppoNextTeamTypeClicked() { self().CycleTeamType(false, 1); }
    void OnOppoPrevTeamTypeClicked() { self().CycleTeamType(false, -1); }
    void OnOversNextClicked() { self().StepOvers(true); }
    void OnOversPrevClicked() { self().StepOvers(false); }
    void OnDifficulyNextClicked() { self().StepDifficulty(true); }
    void OnDifficulyPrevClicked() { self().StepDifficulty(false); }

protected:
    /// These arrows, the two pages' next and back, each to the screen's handler of that name.
    void BindTwoTeamButtons() {
        Screen& screen = self();
        const auto bind = [&screen](std::string_view button, void (Screen::*handler)()) {
            screen.OnClick(button, [&screen, handler] { (screen.*handler)(); });
        };
        bind("playerSide/nextType", &Screen::OnPlayerNextTeamTypeClicked);
        bind("playerSide/previousType", &Screen::OnPlayerPrevTeamTypeClicked);
        bind("oppoSide/nextType", &Screen::OnOppoNextTeamTypeClicked);
        bind("oppoSide/previousType", &Screen::OnOppoPrevTeamTypeClicked);
        bind("overs/higher", &Screen::OnOversNextClicked);
        bind("overs/lower", &Screen::OnOversPrevClicked);
        bind("difficulty/higher", &Screen::OnDifficulyNextClicked);
        bind("difficulty/lower", &Screen::OnDifficulyPrevClicked);
        bind("teams/next", &Screen::OnPlayerSelectionNextButtonClicked);
        bind("teams/back", &Screen::OnPlayerSelectionBackButtonClicked);
        bind("settings/next", &Screen::OnMatchSettingsNextButtonClicked);
        bind("settings/back", &Screen::OnMatchSettingsBackButtonClicked);
    }

private:
    Screen& self() { return static_cast<Screen&>(*this); }
};

}  // namespace game::offline
