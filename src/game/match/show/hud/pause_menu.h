// The pause menu of the single-player formats: both scores, the scorecards, auto-play, and the ways out.
// The game clock stands still while it, or a screen opened from it, is up.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"
#include "game/records/data/team.h"

namespace game {

struct RainState;

/// Whether the match may be played on to its end on paper: never in the formats that keep their own record
/// (the cup of fame, the challenges, a career match, the scored duel), with a cup-of-fame side, or once rain
/// has come, threatens or has cut the match.
bool MayAutoScore(int format, const std::string& firstTeamType, const std::string& secondTeamType,
                  const RainState& rain);

class PauseMenu final : public Component {
public:
    bool IsOpen() const { return IsActiveSelf(); }
    void Show(bool show);
    /// The batting side first.
    void SetTeams(const Team& first, const Team& second);
    /// The switch may be flipped only between balls.
    void EnableAutoPlay(bool enable) { autoPlayButton->interactable = enable; }
    void ResetAutoPlay() { autoPlayButton->ShowOn(false); }
    void EnableAutoScore(bool enable) { autoScoreButton->interactable = enable; }
    /// Over the frozen match; closing it comes back here.
    void ShowScoreBoard(const std::string& teamId);
    void ShowBowlerViewer(const std::string& teamId);
    /// The settings over the frozen match; closing them comes back here.
    void ShowSettingsPopup();
    /// The two faces of the tutorials switch; the tutorial switch sets them.
    Ref<Toggle> TutorialsOnToggle() const { return tutorialsOn.Get(); }
    Ref<Toggle> TutorialsOffToggle() const { return tutorialsOff.Get(); }

private:
    struct Side {
        explicit Side(const std::string& id)
            : flag(id + "/flag"), name(id + "/name"), score(id + "/score"), cards(id + "/cards") {}

        Bound<Image> flag;
        Bound<Text> name;
        Bound<Text> score;
        Bound<Node> cards;
        std::string teamId;
        std::string teamType;
    };

    void OnBind() override;
    void BindCards(const Side& side);
    void Refresh();
    void SetTeamScores();
    void OnAutoScore();
    void Resume();
    void Restart();
    void SaveAndExit();
    std::function<void()> StepAside();

    const MatchShow& scene = CurrentShow();
    Side team1{"team1"};
    Side team2{"team2"};
    Bound<Text> txtDifficulty{"difficulty"};
    Bound<Toggle> autoPlayButton{"autoPlay"};
    Bound<Button> autoScoreButton{"autoScore"};
    Bound<Button> saveAndExitButton{"exit"};
    Bound<Toggle> tutorialsOn{"tutorialsOn"};
    Bound<Toggle> tutorialsOff{"tutorialsOff"};
    /// Beside the menu in its layout, so that it stays up while the menu steps aside.
    Ref<Node> PanelSettings;
};

}  // namespace game
