// The end of a two-innings match: the result, both sides' totals, and the coins and points the match
// earned. What it shows as earned is paid in as it is shown, so that a game closed on this screen keeps it.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/scoring/match_ending.h"
#include "game/match/show/hud/match_sheet.h"
#include "game/records/fwd.h"

namespace game {

class InGameOfferHandler;
class RateUsScript;

class StatsMenu final : public Component, public ResultScreen {
public:
    using Result = ResultForUser;

    void SetResult(Result result) override;
    void SetResultSprite(const std::string& picture) { resultSprite->SetPicture(picture); }
    void EnableResultButtons();
    void SetInfo(const std::string& infoText, const std::string& MOMText, const std::string& playerTeam,
                 const std::string& oppoTeam, const std::string& winningTeam) override;
    void SetHeader(int totalOvers, const std::string& format, const std::string& difficulty) override;
    void SetTeam(const std::string& team1Name, const std::string& team1Flag, const std::string& team2Name,
                 const std::string& team2Flag) override;
    void SetTeamScores(const std::string& team1Score, const std::string& team2Score) override;
    void Show(bool show) override;
    void SetPlayerTeamScoreInfo(int difficulty, int totalOvers, int foursHit, int sixersHit) override;
    void SetXPsEarned(int runs, int wickets, int difficulty) override;
    /// The career player's own earnings: his runs, boundaries and the award, in place of his side's.
    void SetMyCareerPlayerScoreInfo(int difficulty, int ballsFaced, int runs, int fours, int sixes,
                                    bool isMoM);
    void SetMyCareerXPsEarned(int runs, int fours, int sixes, bool isMoM);

    void Restart();
    void Home();
    void GoToTournamentFixtures();
    void RootToModePage() { GoToTournamentFixtures(); }
    void ShowNoInternetPopup(const std::string& info, bool isPauseOn);
    void CloseNoInternetPopup();
    void UpdateResultToServer() {}

    /// The offers may come once the gift has closed.
    void GiftClosed();

    // The older menus' top bar and gift sit on this screen but live in a band above it; they hear it here.

    /// The coins and points of the match, already stored, to count into the top bar.
    Event<int, int> earningsCounted;
    /// The gift is offered; nobody listens where the screen has no gift.
    Event<> giftOffered;

    int CoinsEarned() const { return coinsEarned; }
    int XPsEarned() const { return xpsEarned; }
    Result CurrentResult() const { return curMatchResult; }

private:
    void OnBind() override;
    void OnUpdate() override;
    void SetRewardPoints(int difficulty, int totalOvers, int foursHit, int sixersHit);
    void SetMyCareerRewardPoints(int difficulty, int runs, int fours, int sixes, bool isMoM);
    void ShowCoins(int coins);
    void ShowXPs(int xps);
    void CheckForOffersPanel();
    /// Pays in what is shown as earned and not paid yet: each figure once, however often it is shown.
    void Credit();
    /// The click, the game's pace back, and the scene; the menu music too where the road leads to menus.
    void Leave(std::string_view scene, bool menuMusic = false);

    Bound<Image> resultSprite{"resultSprite"};
    Bound<Node> infoHolder{"infoHolder"};
    Bound<Node> MOMHolder{"MOMHolder"};
    Bound<Text> info{"info"};
    Bound<Text> MOM{"MOM"};
    // Named apart from the top bar's totals, which also read "coins".
    Bound<Text> txtCoinsEarned{"earnedCoins/amount"};
    Bound<Text> txtXPEarned{"earnedXp/amount"};
    MatchHeading heading;
    Bound<Node> PanelTournamentResult{"PanelTournamentResult"};
    Bound<Node> PanelQMResult{"PanelQMResult"};
    Bound<Node> RestartButton{"restart"};
    Bound<Node> PanelTopBar{"topBar"};
    Bound<RateUsScript> rateusScript{"rateUs"};
    Bound<InGameOfferHandler> inGameOfferHandler{"inGameOffers"};
    Bound<Node> PanelNoInternetPopup{"PanelNoInternetPopup"};
    Bound<Text> txtNoInternetInfo{"txtNoInternetInfo"};

    bool isPlayerWon = false;
    bool isMatchTie = false;
    int coinsEarned = 0;
    int xpsEarned = 0;
    int coinsCredited = 0;
    int xpsCredited = 0;
    std::string playerTeamId;
    std::string oppoTeamId;
    std::string winningTeamId;
    Result curMatchResult = Result::Tied;
    bool isRatingVisible = false;
    bool isGiftVisible = false;
};

// The rules of the screen, for a table of cases.

/// d x (winning part + fours x 2 + sixes x 3), the winning part being 10 a ball of the match when won. The
/// live events pay their stored reward, an eighth of it for a loss.
int MatchCoinsEarned(int difficulty, int totalOvers, int fours, int sixes, bool won, int format,
                     int liveEventsReward);
int MatchXPsEarned(int runs, int wickets, int difficulty, bool won);
/// d x (runs x 5, halved to the nearest even on a tie, + fours x 2 + sixes x 3), 150 more for the man of the
/// match; the live events pay as for a side.
int MyCareerCoinsEarned(int difficulty, int runs, int fours, int sixes, bool isMoM, bool won, bool tied,
                        int format, int liveEventsReward);
/// runs + fours x 2 + sixes x 3, 50 more for the man of the match.
int MyCareerXPsEarned(int runs, int fours, int sixes, bool isMoM);
/// Whether a win this far into the player's record asks him to rate the game.
bool IsRatingMilestone(int matchesWon);

struct ResultButtons {
    bool quickMatchPanel = false;
    bool tournamentPanel = false;
    bool restart = false;
};
ResultButtons ResultButtonsFor(int format, bool won);

/// The fixtures scene of a cup or series format; empty for a format that has none.
std::string_view FixturesSceneOf(int format);

}  // namespace game
