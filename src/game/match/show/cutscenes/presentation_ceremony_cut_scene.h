// What happens on the ground after a match: the award for the player of the match on a stage, and after a
// final the trophy, the winners' bike ride and their dressing room. Its own camera films it, one clip of a
// list a step.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/match/play/scoring/match_ending.h"
#include "game/match/play/scoring/score.h"
#include "game/match/show/core/match_show.h"
#include "game/records/data/team.h"

namespace game {

class Dolly;
struct Looks;
class Figure;

/// Tells the ceremony what makes up the award winner's figure.
class PresentationStage final : public Component {
public:
    Ref<Figure> figure;
    Ref<Node> skinMesh;
    Ref<Node> playerCap;
    Ref<Node> playerHat;

    Ref<Figure> GetMomSkinMesh() const { return figure; }
    Ref<Node> GetMomCap() const { return playerCap; }
    Ref<Node> GetMomHat() const { return playerHat; }
};

/// One step of a ceremony: the clip list it films from and how long it holds.
struct CeremonyStep {
    std::string list;
    float hold = 0;
};

/// The steps a ceremony takes for the stored match format, the user's team type and a final or not; a
/// career final rides and goes to the dressing room by its career match type ("WC_F", ...).
std::vector<CeremonyStep> PlanCeremony(int matchFormat, const std::string& userTeamType,
                                       bool isTournamentFinals, const std::string& careerMatchType = "");

/// Outside a final, a career match honours only the user's own batsman, and only when his side won.
bool HoldsCeremony(int matchFormat, bool isTournamentFinals, bool userSideWon, bool careerBatsmanAward);

/// Who has won a one-day series once this match is counted: true the user's side, false the opponent's,
/// nothing when the wins are level.
std::optional<bool> SeriesWonByUser(int playerWins, int opponentWins, bool userWonThisMatch);

struct CameraMove;
/// The presentation camera's clips in that list.
const std::vector<CameraMove>& CeremonyClips(const std::string& list);

/// Where the ceremony stands its set about the middle of the ground.
struct CeremonyStaging {
    float podiumHeight = 0;
    std::vector<float> fountainsX;
    float fountainsZ = 0;
    float confettiX = 0;
    float confettiZ = 0;
    float confettiSize = 0;
    float wheelRadius = 0;
};
/// The staging table, one row a figure and its meaning; throws naming the file and line of a bad row, or the
/// file and the figure that it lacks.
CeremonyStaging ReadCeremonyStaging(std::string_view text, std::string_view file);

/// The trophy that format is played for, under "trophies/"; a career's by its career match type.
std::string CupName(int matchFormat, const std::string& careerMatchType = "");

/// "75*(48)" for a batsman not out on 75 off 48 balls, "12(20)" for one out.
std::string AwardScoreText(const Score::BatsmanScore& score);

class PresentationCeremonyCutScene final : public Component {
public:
    using PLAYERS_EXIT_FINISH_CALLBACK = std::function<void()>;

    static constexpr float MOM_AWARD_SHOW_TIME = 14.0f;
    static constexpr float CUP_CELEBRATION_SHOW_TIME = 15.0f;
    static constexpr float CUP_CELEBRATION_LIFT_PLAYER_SHOW_TIME = 5.0f;
    static constexpr float DRESSING_ROOM_HAPPY_SHOW_TIME = 5.0f;
    static constexpr float BIKE_CELEB_SHOW_TIME = 4.0f;
    static constexpr float DEBUT_CAP_PRESENTATION_SHOW_TIME = 7.5f;
    static constexpr float TAIL_TIME = 1.0f;

    std::string bikeAnimationStr = "_fielder_my_career_bike_celebration_04celebration_04";

    void StartPresentationCeremony(const Team& winningTeam, const Player& MoMPlayer,
                                   const Score::BatsmanScore& TopScorerInfo, bool isTournamentFinals,
                                   PLAYERS_EXIT_FINISH_CALLBACK callback);
    void SetCostume(const Player& MoMPlayer, const Team& team);
    void SetFaceTexture(const Player& playerProfile);
    void SetPlayerInfo(const Player& MoMPlayer, const Team& team, const Score::BatsmanScore& TopScorerInfo);
    /// The user's side is given its caps on the ground; the match cameras come back at the end.
    void StartCapPresentationCeremony(const Team& myTeam, PLAYERS_EXIT_FINISH_CALLBACK callback);

    /// The list whose clip the presentation camera plays now, empty before any; for tests and the driver.
    const std::string& CurrentList() const { return currentList; }
    bool Running() const { return running; }

private:
    void OnStart() override;
    Routine Ceremony(std::vector<CeremonyStep> steps, Team winningTeam,
                     PLAYERS_EXIT_FINISH_CALLBACK callback);
    Routine CapPresentation(Team myTeam, PLAYERS_EXIT_FINISH_CALLBACK callback);
    /// In a one-day series the trophy goes to the side that has won more of it; level, there is none.
    std::optional<Team> SeriesWinner(const Team& winningTeam) const;
    void PlayClip(const std::string& list);
    void BuildTrophy(int matchFormat);
    /// The rider wears the winners' team kit.
    void BuildBike(const Team& winners);
    /// The user's side, in its team kit, celebrating or sitting out a lost final.
    void BuildDressingRoom(bool userSideWon);
    /// That side in its own team kit, with a player's looks.
    void DressForSide(Figure& figure, const Team& side, const Looks& looks) const;
    /// The winner holding the cup lifts it on the podium, his side in rows behind him.
    void LiftCupOnPodium();
    /// The batsmen, the umpires and the stumps, for the bike ride and the dressing room.
    void HideGroundCrew();

    const MatchShow& scene = CurrentShow();
    Bound<Widget> PanelMoMInfo{"PanelMoMInfo"};
    Bound<Text> txtPlayerName{"txtPlayerName"};
    Bound<Text> txtPlayerScore{"txtPlayerScore"};
    Bound<Image> imgPlayerTeamFlag{"imgPlayerTeamFlag"};

    Ref<Node> ScenePresentationCeremony;
    Ref<Dolly> camAnim;
    Ref<Node> fireworks;
    Ref<Node> Cup;
    Ref<PresentationStage> stage;
    std::string currentList;
    bool running = false;
    RoutineHandle routine;
    RoutineHandle capRoutine;
};

/// Between the players' exit and the break: the ceremony for the winners, or straight on after a tie.
void StartMatchCeremony(const MatchShow& scene, const MatchEnding& ending,
                        const std::optional<Score::BatsmanScore>& award, std::function<void()> then);

}  // namespace game
