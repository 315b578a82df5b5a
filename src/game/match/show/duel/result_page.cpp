/*
 * Ends a duel on screen: Show books the result, paints both sides from it and starts Settle, which
 * moves the pot to the winner and then brings the buttons on. The stored result and live are set
 * before anything is drawn, since the later steps read them. CanPayFee guards both ways into
 * another match, and Leave is the farewell shared by going home and playing again.
 */
#include "game/match/show/duel/result_page.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "game/match/play/duel/duel_protocol.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/duel/versus_stage.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/platform_keys.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

constexpr float COUNT_DELAY = 0.5f;
constexpr float BUTTONS_DELAY = 3;
constexpr float CASH_OFFER_DELAY = 5;
constexpr float SPARKLE_PERIOD = 2;
constexpr float BUTTON_TIME = 0.5f;
constexpr float BUTTON_STAGGER = 0.35f;
constexpr Vec2 SPARKLE_REACH{520, 220};

constexpr int MATCHES_FOR_REMATCH = 3;
constexpr std::array WINS_THAT_ASK_FOR_A_RATING{3, 7, 15, 25, 50};

int Prize() {
    return Preferences::GetInt(GameData::S_PREFS_TOTAL_COINS_WINVALUE);
}

// The button is active from this call on, though it stays at zero scale until the delay is over,
// so it does not flash at full size first. OnBackKey counts it as shown from the same moment.
void PopIn(Ref<Node> button, float delay) {
    button->SetLocalScale(Vec3(0));
    button->SetActive(true);
    TweenScale(button, Vec3(1), {.time = BUTTON_TIME, .delay = delay, .ease = Ease::OutBack});
}

}  // namespace

REGISTER_CONTROLLER(ResultPage);

void ResultPage::OnBind() {
    offers = LoadLayout("online/result_offers")->Require<ResultOffers>();
    rematch = LoadLayout("online/rematch")->Require<Rematch>();
    rematch->computerLeft.Add(this, [this] { computerLeft(); });
    // Hiding the parent takes all the ways off at once, and OnBackKey then finds no active home
    // button.
    rematch->agreed.Add(this, [this] { node->Find("buttons")->SetActive(false); });

    for (const char* home : {"home", "tournamentHome", "firstHome"}) OnClick(home, &ResultPage::LoadHome);
    OnClick("playAgain", &ResultPage::LoadMPConnectionpage);
    OnClick("rematch", [this] {
        // HasUserAsked is tested first because CanPayFee opens the coin offer when the fee is
        // short; a repeated tap ends before that.
        if (rematch->HasUserAsked() || !CanPayFee()) return;
        TweenScale(btn_RematchButton, Vec3(0), {.time = BUTTON_TIME, .ease = Ease::InBack});
        rematch->OnRematchClick();
    });
}

void ResultPage::Show(const DuelResult& decided) {
    result = decided;
    const UserDeckManager& deck = *UserDeckManager::Instance;
    live = IsLiveMatch();
    // Taken before BookMatch, so the answer tells of the slots as they stood before this win was
    // booked.
    const bool isBagLost = live && result.won && !deck.isKitBagSlotAvailable();
    BookMatch(result);

    SetActive(true);
    rematch->Open(result.won);
    banner->SetPicture(result.won ? "UI/Banners/you_win" : "UI/Banners/you_lose");
    res_Overs->Set(fmt::format("{} OVERS MATCH", Preferences::GetInt(GameData::PREFS_MATCH_OVERS, 2)));
    res_CoinsWon->Set(Prize());
    ShowSide(*player, result.score.player, deck.Trophies, result.won);
    ShowSide(*opponent, result.score.opponent, SettleOpponentTrophies(result.won), !result.won);
    connectionLostDescription->SetActive(result.opponentLeft && result.wasCutShort);
    BringFiguresOn();

    if (isBagLost) {
        obj_NoKitsSlot->SetActive(true);
        // ShowSide has just turned the bag on for a live win, so this has to come after it.
        player->Find("bag")->SetActive(false);
        Invoke("ShowCashPurchasePage", CASH_OFFER_DELAY, [this] { offers->ShowCashPurchasePage(); });
    }
    StartRoutine(Settle());
    if (result.won) StartRoutine(Sparkle());
}

void ResultPage::ShowSide(Node& side, const DuelInnings& innings, int trophies, bool won) {
    side.Find<Text>("score")->Set(innings.Text());
    side.Find("score")->SetActive(!result.opponentLeft);
    side.Find<Text>("trophies/amount")->Set(trophies);
    side.Find<Image>("bag")->SetPicture("UI/KitBags/Closed/" + CurrentRoom().kitBagId);
    side.Find("bag")->SetActive(won && live);
    side.Find("winner")->SetActive(won);
}

void ResultPage::BringFiguresOn() {
    // With the page's canvas at order 10 the figures' camera gets depth 9, and AddBackdrop puts
    // the scenery one lower, at 8, so the page stays in front of both.
    const Ref<VersusStage> stage =
        VersusStage::Create(node->Require<Canvas>()->order - 1, VersusStage::Framing::Celebrating);
    stage->AddBackdrop();
    stage->Enter(VersusStage::Side::User)->animator->SetTrigger(result.won ? "Winner" : "Looser");
    stage->Enter(VersusStage::Side::Opponent)->animator->SetTrigger(result.won ? "Looser" : "Winner");
}

// Counted from Show, the coins move after 0.5 s and the buttons follow at 3.5 s, ahead of the cash
// offer at 5 s.
Routine ResultPage::Settle() {
    co_await Seconds(COUNT_DELAY);
    UpdateScoreAndUI();
    co_await Seconds(BUTTONS_DELAY);
    EnableHomeButton();
}

// Loops with no exit of its own. Each burst lasts 1.8 s of the 2 s period, so it has faded before
// the same node is moved for the next.
Routine ResultPage::Sparkle() {
    scene.soundManager->PlayWinningSound();
    co_await Seconds(COUNT_DELAY);
    while (true) {
        scene.soundManager->PlayParticleSound();
        obj_ParticleEffect->SetLocalPosition(
            {RandomFloat(-SPARKLE_REACH.x, SPARKLE_REACH.x), RandomFloat(0, SPARKLE_REACH.y), 0});
        obj_ParticleEffect->SetActive(true);
        TweenValue(obj_ParticleEffect, 0, 1,
                   [burst = obj_ParticleEffect->Require<Widget>()](float t) {
                       // Growth is quick at first and the fade slow: at t = 0.5 the burst has
                       // 0.875 of its size and an alpha of 0.75.
                       burst->node->SetLocalScale(Vec3(Eased(Ease::OutCubic, t)));
                       burst->alpha = 1 - t * t;
                   },
                   {.time = SPARKLE_PERIOD * 0.9f});
        co_await Seconds(SPARKLE_PERIOD);
    }
}

void ResultPage::UpdateScoreAndUI() {
    // An exact match is needed: a seventh win asks, an eighth does not. A defeat can find the
    // total still at 7, hence the test of result.won as well.
    const bool isMilestone =
        std::ranges::count(WINS_THAT_ASK_FOR_A_RATING, UserDeckManager::Instance->TotalWins) > 0;
    if (result.won && isMilestone && Preferences::GetInt(PREFS_RATED) == 0) offers->AskForRating();

    const Ref<Text> winnings = (result.won ? player : opponent)->Find<Text>("coins/amount");
    collectEffect->PlayCoinCollect(res_CoinsWon->node, winnings->node);
    scene.soundManager->PlayCoinsAdd();
    CountCoins(res_CoinsWon, Prize(), 0, COUNT_DELAY);
    CountCoins(winnings, 0, Prize(), COUNT_DELAY);
}

// A live match outside a tournament goes by TotalMatches: 1 gives the firstHome button, 2 the
// plain one, and from 3 on rematch and play again can join it. When the match was not live the
// method returns early, so ReportAchievements is not reached.
void ResultPage::EnableHomeButton() {
    const int matches = UserDeckManager::Instance->TotalMatches;
    // Another match from here would be a live one, in the live room last played.
    if (!live) return PopIn(btn_HomeButton, 0);
    if (IsTournamentMatch()) {
        PopIn(btn_HomeButtonTournament, 0);
    } else if (matches <= 1) {
        PopIn(obj_HomeButtonFtue, 0);
    } else if (matches < MATCHES_FOR_REMATCH) {
        PopIn(btn_HomeButton, 0);
    } else {
        if (!result.opponentLeft) {
            PopIn(btn_RematchButton, 0);
            rematch->LetComputerAsk();
        }
        PopIn(btn_HomeButton, BUTTON_STAGGER);
        if (!IsFriendMatch()) PopIn(btn_PlayAgain, BUTTON_STAGGER);
    }
    ReportAchievements(result);
}

bool ResultPage::CanPayFee() {
    // A fee of 500 against 300 coins leaves 200, which opens the offer and refuses; coins equal to
    // the fee give 0 and pass.
    const int shortfall = EntryFee() - UserDeckManager::Instance->Coins;
    if (shortfall > 0) offers->NotEnoughCoinsInRoomSelection(shortfall);
    return shortfall <= 0;
}

void ResultPage::Leave() {
    rematch->SetActive(false);
    scene.soundManager->PlayButtonSound();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    // Has to go out while the relay is still connected, so it stands before Disconnect.
    Send(DuelEvent::RematchDataCode, "false");
    services::TheRelay().Disconnect();
    if (UserDeckManager::Instance->TotalMatches == 1)
        MyPluginManager::instance->SendEventData(E_EVENT_NAME::FTUE_ResultToHome);
}

void ResultPage::OnBackKey() {
    if (!IsActive()) return;
    // Until its buttons have come on, and once a rematch is agreed, the page has no way off.
    for (const Node* home :
         {btn_HomeButton.Get(), btn_HomeButtonTournament.Get(), obj_HomeButtonFtue.Get()}) {
        if (home->IsActive()) return LoadHome();
    }
}

void ResultPage::LoadHome() {
    Leave();
    MyPluginManager::instance->ShowAdNetworkInterstitialAd();
    Preferences::SetInt(GameData::PREFS_KVR_NEW_MODE_IPL, 0);
    Scenes::Load(scenes::LOADING_HOME);
}

void ResultPage::LoadMPConnectionpage() {
    // Comes before Leave, because a refusal keeps the player on this page with the connection
    // still open.
    if (!CanPayFee()) return;
    Leave();
    UserDeckManager& deck = *UserDeckManager::Instance;
    deck.GameStartingInRoomIndex(deck.CurrentPlayRoomIndex, false, "");
    deck.MatchLose(0);
    StoreRoomTerms();
    Preferences::SetInt(GameData::S_PREFS_TOTAL_TROPHY, deck.Trophies);
    Scenes::Load(scenes::MATCHMAKING);
}

}  // namespace game
