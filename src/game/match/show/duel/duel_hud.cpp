/*
 * Draws the running score and reacts to streaks of boundaries. Each ball of the user's enters
 * through SetScoreForPlayer, which counts the streaks, sets the fire card, schedules a remark and
 * then passes the innings to the score card. The opponent's card is driven directly from outside
 * and touches no streak. UpdateOvers prepares a new over by clearing both rows of ball markers and
 * the run of sixes.
 */
#include "game/match/show/duel/duel_hud.h"

#include "base/strings.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "game/match/play/scoring/score.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/hud/match_up.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float BURST_IN_TIME = 1;
constexpr float BURST_HOLD_TIME = 2;
constexpr float BURST_OUT_TIME = 0.5f;
constexpr float SIX_REMARK_DELAY = 2.5f;
constexpr float FOUR_REMARK_DELAY = 1.75f;
constexpr float NEW_BATSMAN_TIME = 7;
constexpr int HAT_TRICK = 3;
constexpr int TAPS_FOR_FRAME_RATE = 10;

// Eight and twelve are a doubled four and six and share their colours; negative values have a
// colour of their own, and other scores are white.
Color GetColorForRuns(int runs) {
    if (runs < 0) return Color::FromHex(0xFF6257);
    if (runs == 4 || runs == 8) return Color::FromHex(0xFFD84A);
    if (runs == 6 || runs == 12) return Color::FromHex(0x5BE049);
    return colors::WHITE;
}

/// Ten taps on the computer opponent's picture bring this up.
class HUDFPS final : public Component {
    void OnUpdate() override {
        constexpr float SAMPLE_TIME = 0.5f;
        ++frames;
        if ((seconds += Time::RealDelta()) < SAMPLE_TIME) return;
        // Both sums are read and zeroed in one step, so each sample starts afresh: 30 frames in
        // 0.5 seconds read as 60 FPS.
        label->Set(fmt::format("{:.0f} FPS", std::exchange(frames, 0) / std::exchange(seconds, 0)));
    }

    Bound<Text> label{""};
    float frames = 0;
    float seconds = 0;
};

}  // namespace

REGISTER_CONTROLLER(DuelScoreCard);
REGISTER_CONTROLLER(DuelHud);
REGISTER_CONTROLLER(HUDFPS);

void DuelScoreCard::ShowBall(const DuelInnings& innings, int sixDistance) {
    score->Set(innings.Text());
    // The innings must already count this ball. Ball 6 gives index 5, and ball 7 gives 0, which
    // wipes the last over's markers before its own is set.
    const int ballOfOver = (innings.balls - 1) % BALLS_PER_OVER;
    if (ballOfOver == 0) ResetBallInfo();
    bowlingItems[ballOfOver]->node->Find("marker")->SetActive(true);
    bowlingItems[ballOfOver]->SetText(std::to_string(innings.lastBall), GetColorForRuns(innings.lastBall));
    AnimateScoreObjects(innings.lastBall, sixDistance);
}

void DuelScoreCard::ShowTotals(int runs, int wickets, int balls) {
    score->Set(fmt::format("{}/{}", runs, wickets));
    // With six balls to the over, 14 balls read as 2.2.
    oversText->Set(fmt::format("Overs: {}.{}", balls / BALLS_PER_OVER, balls % BALLS_PER_OVER));
    oversText->SetActive(true);
}

void DuelScoreCard::ResetBallInfo() {
    for (const Ref<BallInformationItem>& item : bowlingItems) item->node->Find("marker")->SetActive(false);
}

void DuelScoreCard::AnimateScoreObjects(int runs, int sixDistance) {
    lastBallScore->Set(runs);
    lastBallScore->color = GetColorForRuns(runs);
    sixBadge->SetActive(runs == 6);
    distance->SetActive(runs == 6);
    distance->Set(fmt::format("Distance :{} m", sixDistance));

    // An earlier burst may still be running, and its closing tween would hide the new one. Both
    // new tweens start together, so the delay of 2 seconds includes the first second of growth,
    // and the burst is gone after 2.5.
    StopTweens(burst);
    burst->SetLocalScale(Vec3(0));
    burst->SetActive(true);
    TweenScale(burst, Vec3(1), {.time = BURST_IN_TIME, .ease = Ease::OutBack});
    TweenScale(burst, Vec3(0),
               {.time = BURST_OUT_TIME, .delay = BURST_HOLD_TIME, .ease = Ease::InBack, .onComplete = [this] {
                    burst->SetActive(false);
                }});
}

void DuelHud::OnBind() {
    OnClick("opponent/avatar", [this] {
        if (!IsAgainstHuman() && ++opponentProfileTaps == TAPS_FOR_FRAME_RATE)
            node->Find("fps")->SetActive(true);
    });
}

void DuelHud::SetScoreForPlayer(const DuelScore& score, int sixDistance) {
    const DuelInnings& innings = score.player;
    CountStreaks(innings.lastBall);
    onFireCard->SetActive(IsOnFire());
    const bool endsOver = innings.balls % BALLS_PER_OVER == 0;
    // A boundary off the sixth ball gets no remark, though it has been counted above.
    if (!endsOver && (innings.lastBall == 4 || innings.lastBall == 6)) {
        Invoke(&DuelHud::RemarkOnHatTrick, innings.lastBall == 6 ? SIX_REMARK_DELAY : FOUR_REMARK_DELAY);
    }
    player->ShowBall(innings, sixDistance);
    ShowScoreBoard(true);
}

// A doubled boundary breaks a streak like any other ball.
void DuelHud::CountStreaks(int runs) {
    continuousSixCount = runs == 6 ? continuousSixCount + 1 : 0;
    continuousFourCount = runs == 4 ? continuousFourCount + 1 : 0;
}

void DuelHud::RemarkOnHatTrick() {
    // The counts are read when the delay ends, not when the ball was scored. Only a count of
    // exactly 3 is remarked on, so a fourth six in a row passes without one.
    if (continuousSixCount == HAT_TRICK) scene.commentryManager->OnHatrickSix();
    if (continuousFourCount == HAT_TRICK) scene.commentryManager->OnHatrickFour();
}

void DuelHud::UpdateOvers(const DuelScore& score) {
    ShowOverLabel(score.OverLabel());
    player->ResetBallInfo();
    opponent->ResetBallInfo();
    // Fours carry a streak across the end of an over; sixes do not.
    continuousSixCount = 0;
}

void DuelHud::ShowOverLabel(const std::string& label) {
    playerOvers->Set(label);
    playerOvers->node->Parent()->SetActive(true);
}

void DuelHud::UpdateLead(int lead) {
    using Trophy = GamePlayTrophyHandling;
    gamePlayTrophyHandling->UpdateTrophyBasedOnScore(lead == 0  ? Trophy::LEVEL
                                                     : lead > 0 ? Trophy::PLAYER_LEADS
                                                                : Trophy::OPPONENT_LEADS);
}

void DuelHud::ShowScoreBoard(bool show) {
    player->card->SetOpen(show);
    opponent->card->SetOpen(show);
}

void DuelHud::SetPlayersData(const Player& onStrike, const Player& nonStriker) {
    ShowPlayerCard(*striker, onStrike);
    playerNonStriker->SetLiteral(nonStriker.name);
}

void DuelHud::SetOppoBowlerData(const Player& profile) {
    ShowPlayerCard(*bowler, profile);
    oppoBowler_Skill->SetLiteral(Utility::RephraseBowlingType(ToUpper(profile.bowlingType)));
}

void DuelHud::ShowOppoAndPlayerCards(bool show) {
    // Calls that change nothing stop here, or the fire sound would play again for cards already
    // open.
    if (show == bottomCards->IsOpen()) return;
    bottomCards->SetOpen(show);
    scene.battingController->ShowArrows(show);
    if (!show) return;
    if (IsOnFire()) scene.commentryManager->OnFireSound();
    // UpdateOvers zeroes the sixes but leaves the fire card alone, so the card is brought up to
    // date here.
    onFireCard->SetActive(IsOnFire());
}

void DuelHud::ShowBatsmenData(const Player& batsman) {
    ShowPlayerCard(*newBatsman, batsman);
    const std::array skills{batsman.bat_Fast, batsman.bat_Medium, batsman.bat_Slow, batsman.bat_Spin,
                            batsman.bat_Swing};
    // The layout's skill rows must follow the order of the array above.
    for (size_t i = 0; i < skills.size(); ++i)
        newBatsmanSkills[i]->GetInChildren<Slider>()->SetValue(skills[i] / 100);
    anim_BatsmenData->SetOpen(true);
    // Restarts the seven seconds: a card shown at 0 and again at 5 closes at 12, where the first
    // timer would have closed it at 7.
    CancelInvoke(&DuelHud::HideBatsmenData);
    Invoke(&DuelHud::HideBatsmenData, NEW_BATSMAN_TIME);
}

void DuelHud::HideBatsmenData() {
    anim_BatsmenData->SetOpen(false);
}

}  // namespace game
