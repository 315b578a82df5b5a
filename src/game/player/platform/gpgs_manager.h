// Signs in to the phone's game services, and reports achievements and scores from the user's counters.
// Nothing is reported, or kept for later, while signed out.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class GpgsManager final : public Component {
public:
    enum class E_ACHIEVEMENT_ID {
        FirstMatch,
        PlayOneFriendsMatch,
        PlayColomboMatch,
        PlayMumbaiMatch,
        PlayLordsMatch,
        PlaySydneyMatch,
        PlayCapetownMatch,
        PlayDubaiMatch,
        FirstVictory,
        WinFriendsMatch,
        WinColomboMatch,
        WinMumbaiMatch,
        WinLordsMatch,
        WinSydneyMatch,
        WinCapetownMatch,
        WinDubaiMatch,
        Play10Matches,
        Play100Matches,
        Play500Matches,
        Play1000Matches,
        Play10000Matches,
        Play10FriendsMatch,
        Play100FriendsMatch,
        Play500FriendsMatch,
        Play1000FriendsMatch,
        Play10000FriendsMatch,
        Hit100Sixes,
        Hit1000Sixes,
        Hit10000Sixes,
        Hit100Fours,
        Hit1000Fours,
        Play1Tournament,
        Play10Tournaments,
        Play100Tournaments,
        Win1Tournament,
        Win10Tournaments,
        Win100Tournaments
    };
    enum class E_LEADERBOARD_ID {
        TotalWins,
        TotalMatches,
        TotalSixes,
        TotalFours,
        TournamentWins,
        TotalFriendsmatch,
        TotalTrophies,
        TeamStrength
    };

    static inline Ref<GpgsManager> Instance;
    static inline Event<> OnConnectedWithGoogleEvent, OnDisConnectedWithGoogleEvent;

    /// Reports it if the user has earned it. Those with no counter behind them are taken on trust.
    void CheckForAchievement(E_ACHIEVEMENT_ID achievement);
    /// Only TeamStrength uses `value`; the others come from the user's counters.
    void SubmitScoreToLeaderboard(E_LEADERBOARD_ID leaderboard, int64_t value = 0);

    /// These two sign in first if they must.
    void ShowAchievement();
    void ShowLeaderboard();

    void SignIn();
    void SiginWithButton();
    void SignOut();
    std::string GetUserID() const;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnSignedIn();

    bool isShowAchievement = false;
    bool isShowLeaderboard = false;
};

}  // namespace game
