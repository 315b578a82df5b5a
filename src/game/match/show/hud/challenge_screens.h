// The two pop-ups of a challenge: what it asks before the first ball, and how it went at the end, with the
// coins and points it earned, credited once, and a replay that costs one energy.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class BeginChallengeScreen final : public Component {
public:
    using BEGIN_CHALLENGE_SCREEN_CALLBACK = std::function<void()>;

    BeginChallengeScreen();
    void RegisterCallback(BEGIN_CHALLENGE_SCREEN_CALLBACK next) { callback = std::move(next); }
    void SetText(const std::string& message, const std::string& challenge, int challengeNum,
                 const std::string& playerTeamType, const std::string& playerTeamId,
                 const std::string& oppoTeamType, const std::string& oppoTeamId);
    void Show(bool show) { SetActive(show); }
    void OnOK();

private:
    void OnBind() override;

    BEGIN_CHALLENGE_SCREEN_CALLBACK callback;
    Bound<Text> messageText{"message"};
    Bound<Text> challengeText{"challenge"};
    Bound<Text> challengeNumber{"title"};
    Bound<Image> TeamAFlag{"teamA/flag"};
    Bound<Image> TeamBFlag{"teamB/flag"};
    Bound<Image> ChallengeTeamFlag{"challengeFlag"};
    Bound<Text> TeamAName{"teamA/name"};
    Bound<Text> TeamBName{"teamB/name"};
};

class EndChallengeScreen final : public Component {
public:
    using END_CHALLENGE_SCREEN_CALLBACK = std::function<void()>;
    static constexpr const char* PREFS_TOTAL_ENERGY = "PREFS_TOTAL_ENERGY";
    static constexpr const char* PREFS_LAST_SAVED_ENERGY_TIME = "PREFS_LAST_SAVED_ENERGY_TIME";
    static constexpr int TOTAL_ENERGY_BARS = 5;

    EndChallengeScreen();
    void RegisterCallback(END_CHALLENGE_SCREEN_CALLBACK next) { callback = std::move(next); }
    /// "SUCCESS" shows the completed panel, anything else the failed one.
    void SetMessage(const std::string& msg);
    void SetChallengeRewards(int curChallengeId, int challengeRuns, int difficulty);
    void SetMyCareerRewards(int curChallengeId, int challengeRuns, int difficulty);
    void Show(bool show);
    void OnOK();
    void OnHome();
    void OnRestart();
    void CheckEnergyAndLoadChallenge();

    int CoinsEarned() const { return coinsEarned; }

    /// The older top bar lives above the match: it counts these earnings in as the pop-up shows them, paid
    /// in by then, and shows the wallet again when a replay finds no energy.
    Event<int, int> earningsCounted;
    Event<> walletAsked;

private:
    void OnBind() override;
    /// Pays in what the pop-up shows as earned, once, as it shows it: a game closed over it keeps it.
    void Credit();

    END_CHALLENGE_SCREEN_CALLBACK callback;
    Bound<Node> PanelCompleted{"completed"};
    Bound<Node> PanelFailed{"failed"};
    Ref<Node> PanelTopBar, PanelEnergy;
    Bound<Text> message{"message"};
    Bound<Text> txtCoinsEarned{"coins/amount"};
    Bound<Text> txtXPSEarned{"xps"};
    int coinsEarned = 0;
    int xpsEarned = 0;
    bool credited = false;
};

}  // namespace game
