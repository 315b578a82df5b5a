/*
 * Lets the user choose a bowler for the over and passes the one who will bowl at him to the stored
 * callback. The first initialiser fills `items` with the side bowling at the user; in multiplayer
 * the second must follow it, filling `items_live` with his own side and switching the screen to
 * that list. Show draws the current list, and OnOK confirms by button, countdown or lesson tap.
 * Outside a duel the callback runs at once; in a duel it waits until both picks are in.
 */
#include "game/match/show/hud/bowler_selector.h"

#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/hud/in_game_ui_manager.h"
#include "game/match/show/hud/match_up.h"
#include "game/player/data/xml_game_players.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// The first second goes at once, so the player has one less.
constexpr int COUNT_DOWN_TIME = 10;
// How often a confirmed screen looks for the opponent's pick, in seconds.
constexpr float POLL_PERIOD = 0.5f;
constexpr float LESSON_CONFIRM_DELAY = 0.2f;
constexpr std::size_t BOWLING_TEAM_ROWS = 4;

constexpr float POP_FROM = 0.9f;
constexpr float POP_TIME = 0.5f;

/// A side without a bowler in it still has to bowl.
std::vector<BowlerSelectorItem> BowlersOf(const Team& team, const std::function<int(int)>& oversOf) {
    // With nobody who can bowl, everyone but the wicketkeeper is listed: eleven players with one
    // keeper give ten rows.
    const bool hasBowlers = std::ranges::any_of(team.players, CanBowl);
    std::vector<BowlerSelectorItem> bowlers;
    for (const Player& player : team.players) {
        if (hasBowlers ? CanBowl(player) : !player.isWicketKeeper)
            bowlers.push_back({player, oversOf(player.id)});
    }
    return bowlers;
}

void Pop(Ref<Node> widget) {
    // A second tap within the half second would otherwise leave the old tween driving the same
    // scale.
    StopTweens(widget);
    widget->SetLocalScale(Vec3(POP_FROM));
    TweenScale(widget, Vec3(1), {.time = POP_TIME, .ease = Ease::OutBack});
}

}  // namespace

REGISTER_CONTROLLER(BowlerSelector);

void BowlerSelector::OnBind() {
    OnClick("ok", &BowlerSelector::OnOK);
}

void BowlerSelector::Reset() {
    // The list is emptied before the nodes are destroyed, so `rows` never holds a destroyed one.
    for (const Ref<Node>& row : std::exchange(rows, {})) row->Destroy();
}

// True while the lesson's first over is still to be completed, and false once an over is done.
bool BowlerSelector::IsFirstLessonOver() const {
    return GameData::isGamePlay_FTUE && scene.scoreController->TotalOversComplete() == 0;
}

void BowlerSelector::InitializeBowlerSelectionScreen(const Score::Team& team, int lastBowlerId,
                                                     bool enableSelection, BOWLER_SELECTOR_CALLBACK callback,
                                                     bool displayOnly) {
    // The viewer opens over a paused ball, and nothing would bring that ball's camera back.
    if (!displayOnly) {
        scene.cameraManager->EnableCutSceneCamera();
        scene.cameraManager->GetCutSceneCamera().GroundCompleteView();
    }
    bowlerSelectorCallback = std::move(callback);
    isViewer = displayOnly;
    // Cleared on every call, so the duel's initialiser has to run after this one to put the user's
    // own list on view.
    isOwnTeamListed = false;
    listsUsersSide = team.team.id == scene.matchManager->GetGamePlayer().GetMyCurrentTeam().id;
    flag->SetPicture(team.team.flag);
    country->SetLiteral(team.team.country);

    std::vector<BowlerSelectorItem>& bowlers = items.bowlers;
    bowlers = BowlersOf(team.team, [&](int id) { return team.bowlersInfo.at(id).overs; });
    // Cut before choosing, since `chosen` is an index into the shortened list.
    bowlers.resize(std::min(bowlers.size(), BOWLING_TEAM_ROWS));
    if (isViewer) {
        const auto current =
            std::ranges::find(bowlers, lastBowlerId, [](const auto& row) { return row.profile.id; });
        // A last bowler who is not among the listed rows falls back to the first row.
        items.chosen = current == bowlers.end() ? 0 : current - bowlers.begin();
    } else {
        // Only a pace bowler knows the lesson's balls, and its opponent lists one first.
        items.chosen = IsFirstLessonOver() ? 0 : AutoSelectBowler(bowlers, lastBowlerId);
    }
    mayChoose = enableSelection;
}

void BowlerSelector::InitializeBowlerSelectionScreenKVRLive(const Score::Team& team) {
    if (!scene.facts.IsMultiplayerMode()) return;
    // The previous pick is read from the old list, so this must come before the rebuild below. If
    // player 7 was chosen for the first over, his count becomes 1 here and his new row carries it.
    // On the first call the list is empty and nobody is counted.
    if (!items_live.bowlers.empty()) ++ownOvers[items_live.Choice().id];
    // Looking up an id not seen before adds it with zero overs.
    items_live.bowlers = BowlersOf(team.team, [this](int id) { return ownOvers[id]; });
    items_live.chosen = IsFirstLessonOver() ? 0 : AutoSelectBowler_KVRLive(items_live.bowlers);
    isOwnTeamListed = mayChoose = listsUsersSide = true;
}

void BowlerSelector::FillRows() {
    Reset();
    for (const BowlerSelectorItem& bowler : Listed().bowlers) {
        const int index = rows.size();
        const Ref<Node> row = rows.emplace_back(Clone(item));
        row->name = fmt::format("bowler{}", index);
        ShowPlayerCard(*row, bowler.profile, bowler.profile.bowlingStyle);
        row->Find<Text>("style")->Set(Utility::RephraseBowlingType(bowler.profile.bowlingType));
        row->Find("bowled")->SetActive(bowler.HasBowled());
        const Ref<Button> button = row->Require<Button>();
        button->interactable = !bowler.HasBowled();
        // The handler keeps the row's index, which matches the bowler's place in the list because
        // both are filled in the same order.
        button->clicked.Add(this, [this, index] { ItemSelected(index); });
    }
    // Needs at least one row, so the list must not be empty when the screen is shown.
    rows.back()->Find("pointer")->SetActive(IsFirstLessonOver());
}

void BowlerSelector::ItemSelected(int row) {
    // Once the pick is confirmed it may already be with the opponent, so it can no longer change
    // while the screen waits.
    if (!mayChoose || isOkCompleted) return;
    Listed().chosen = row;
    Pop(rows[row]);
    scene.soundManager->PlayButtonSound();
    SetSelectedBowlerData();
    if (GameData::isGamePlay_FTUE) Utility::InvokeLater(this, [this] { OnOK(); }, LESSON_CONFIRM_DELAY);
}

void BowlerSelector::SetSelectedBowlerData() {
    // The match-up can be redrawn from outside, also before the rows exist.
    if (rows.empty()) return;
    for (int index = 0; const Ref<Node>& row : rows)
        row->Find("selected")->SetActive(index++ == Listed().chosen);

    const ScoreController& score = *scene.scoreController;
    const MultiplayerGameManager& duel = *scene.mpGameManager;
    const InGameUIManager& overlay = *scene.inGameUIManager;
    // The user's own bowlers face the opponent's pair, known by the ids the duel manager holds;
    // the other side's bowlers face the pair in this device's score book.
    const Player& striker = isOwnTeamListed ? overlay.OpponentBatsman(duel.iOppoStrikerID) : score.Striker();
    const Player& nonStriker =
        isOwnTeamListed ? overlay.OpponentBatsman(duel.iOppoNonStrikerID) : score.NonStriker();
    txtOverallEffectiveness->Set(
        EffectivePercent(ShowMatchUp(*matchUp, Listed().Choice(), striker, nonStriker)));
    Pop(matchUp->Find("bowler"));
}

void BowlerSelector::Show(bool enable) {
    SetActive(enable);
    if (!enable) return;
    FillRows();
    SetSelectedBowlerData();
    ShowTitles();
    // Brings back the OK button that the last confirmed pick hid. It leaves the countdown panel
    // alone, so that is set separately below.
    ShowWaiting(false);
    txt_Ftue->SetActive(IsFirstLessonOver());

    countdownPanel->SetActive(isOwnTeamListed && !IsFirstLessonOver());
    if (!isOwnTeamListed) return;

    // The lesson shows the clock from its second over, but never lets it run.
    txtSelectTimer->Set(COUNT_DOWN_TIME);
    ValueToFillAmount(1);
    if (!GameData::isGamePlay_FTUE) StartRoutine(CountDown());

    // A last over takes precedence over the ordinary line, and before the first over neither is
    // spoken.
    if (scene.mpGameManager->isLastOver()) {
        scene.commentryManager->OnSuperOver();
    } else if (scene.scoreController->TotalOversComplete() > 0) {
        scene.commentryManager->OnSelectBowler();
    }
}

/// When the computer's side bowls at the user, the choice is the computer's and he only sees it.
void BowlerSelector::ShowTitles() {
    heading->Set(mayChoose ? "SELECT BOWLER" : listsUsersSide ? "YOUR BOWLERS" : "OPPONENT'S BOWLERS");
    matchUpTitle->Set(listsUsersSide ? "YOUR BOWLER" : "OPPONENT'S BOWLER");
}

void BowlerSelector::ShowWaiting(bool isWaiting) {
    obj_SyncData->SetActive(isWaiting);
    okButton->SetActive(!isWaiting);
    if (isWaiting) countdownPanel->SetActive(false);
}

/// In real time, so that both devices count alike.
Routine BowlerSelector::CountDown() {
    const double start = Time::PreciseRealNow();
    for (int timeLeft = COUNT_DOWN_TIME - 1; timeLeft > 0; co_await NextFrame()) {
        const float elapsed = Time::PreciseRealNow() - start;
        // After 3.4 seconds the text shows 9 - 3 = 6 and the bar stands at 0.66. The count reaches
        // zero at 9 seconds, which ends the loop and confirms whatever is chosen.
        timeLeft = COUNT_DOWN_TIME - 1 - static_cast<int>(elapsed);
        txtSelectTimer->Set(timeLeft);
        ValueToFillAmount(1 - elapsed / COUNT_DOWN_TIME);
    }
    OnOK();
}

void BowlerSelector::OnOK() {
    // While a confirmed pick waits for the opponent's, a second press or the countdown running out
    // does nothing.
    if (isOkCompleted) return;
    if (!isOwnTeamListed) {
        MiscManager::PlayButtonClickSound();
        SetActive(false);
        if (!isViewer) RotateStadium();
        // The callback gets its own copy, so it does not depend on a list that the next
        // initialisation replaces. A viewer reports back too, but without turning the stadium.
        return bowlerSelectorCallback(Player(items.Choice()));
    }

    MultiplayerGameManager& duel = *scene.mpGameManager;
    // In this format the opponent's pick arrives through SetOppoBowler. In the others it is the
    // one already chosen in `items`, so the exchange completes within this call.
    if (scene.facts.matchFormat == GameData::MULTIPLAYER_SCORE) {
        duel.SelectedBowler(items_live.Choice());
    } else {
        if (UserDeckManager::Instance->TotalMatches > 0) duel.CheckInternet();
        oppoChoice = items.Choice();
    }
    isOkCompleted = true;
    ShowWaiting(true);
    // The flag is set and the polling started before the direct call: that call returns at once
    // without the flag, and when the pick is already here it cancels the polling.
    InvokeRepeating(&BowlerSelector::OnOppoBowlerSelected, POLL_PERIOD, POLL_PERIOD);
    OnOppoBowlerSelected();
}

void BowlerSelector::SetOppoBowler(const Player& player) {
    // Just stored, because it may come before the user has confirmed; OnOK or the next poll takes
    // it up.
    oppoChoice = player;
}

void BowlerSelector::OnOppoBowlerSelected() {
    if (!isOkCompleted || !oppoChoice) return;
    CancelInvoke(&BowlerSelector::OnOppoBowlerSelected);
    MiscManager::PlayButtonClickSound();
    SetActive(false);
    isOkCompleted = false;
    // Taking the pick also empties it, so the next over cannot start with this one's answer.
    const Player bowlerAtUser = *std::exchange(oppoChoice, std::nullopt);

    scene.mpGameManager->UpdateAIBolwerData(items_live.Choice());
    scene.inGameUIManager->ShowSelectedData(
        [callback = bowlerSelectorCallback, bowlerAtUser] { callback(bowlerAtUser); }, items_live.Choice(),
        bowlerAtUser);
    RotateStadium();
}

}  // namespace game
