#include "game/match/show/duel/rematch.h"

#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/duel/duel_protocol.h"
#include "game/match/show/audio/menu_audio_manager.h"
#include "game/player/economy/opponent_difficulty.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/online/dice.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

using services::TheRelay;

constexpr int MATCHES_BEFORE_COMPUTER_ASKS = 4;
constexpr int COUNTDOWN = 15;
constexpr IntRange COMPUTER_DEALS_AT{8, 13};
/// A purchase may take the player out of the game for a while; the reload must not.
constexpr float DEALS_BACKGROUND_TIMEOUT = 45;
constexpr float RELOAD_BACKGROUND_TIMEOUT = 5;
/// A peer who never says that his purchase is over holds nobody longer than this.
constexpr float LONGEST_OPPONENT_PURCHASE = 60;

}  // namespace

REGISTER_CONTROLLER(Rematch);

void Rematch::OnBind() {
    TheRelay().eventReceived.Add(this, &Rematch::OnEvent);
    TheRelay().playerLeft.Add(this, [this](const services::RelayPlayer&) { OnOpponentLeft(); });
    TheRelay().connectionLost.Add(this, &Rematch::OnConnectionLost);
}

void Rematch::Open(bool userWon) {
    isWon = userWon;
    SetActive(true);
}

// The loser reaches his result page first, so his wish may come while the winner is still celebrating.
void Rematch::OnEvent(const services::RelayEvent& event) {
    if (Is(event, DuelEvent::RematchDataCode)) SetOpponentWish(event.content.text == "true");
}

void Rematch::OnOpponentLeft() {
    deals->isOppoPurchase = false;
    SetOpponentWish(false);
}

// Our own line went: his wish can no longer be met, or the fee would be paid for a room that is gone. He did
// not decline, though, so his bubble says nothing more.
void Rematch::OnConnectionLost() {
    deals->isOppoPurchase = false;
    isOppoRematch = false;
    obj_RematchNotification_Oppo->SetActive(false);
}

void Rematch::SetOpponentWish(bool wishes) {
    if (wishes && isOppoRematch) return;
    isOppoRematch = wishes;
    if (IsActive()) MenuAudioManager::Instance->PlayPanelOpenSound();
    obj_RematchNotification_Oppo->Find<Text>("label")->Set(wishes ? "I wish to Play again!"
                                                                  : "Sorry! Can't Play now");
    obj_RematchNotification_Oppo->SetActive(!IsTournamentMatch());
}

void Rematch::LetComputerAsk() {
    if (IsAgainstHuman() || UserDeckManager::Instance->TotalMatches < MATCHES_BEFORE_COMPUTER_ASKS ||
        !Chance(50))
        return;
    computerRequest = StartRoutine(ComputerAsksAndWithdraws());
}

Routine Rematch::ComputerAsksAndWithdraws() {
    co_await Seconds(RandomFloat(3, 6));
    SetOpponentWish(true);
    co_await Seconds(RandomFloat(5, 8));
    ComputerDeclines();
}

void Rematch::ComputerDeclines() {
    SetOpponentWish(false);
    computerLeft();
}

void Rematch::OnRematchClick() {
    isPlayerRematch = true;
    MenuAudioManager::Instance->PlayPanelOpenSound();
    obj_RematchNotification_Player->SetActive(true);
    if (IsAgainstHuman()) {
        Send(DuelEvent::RematchDataCode, "true");
    } else if (!computerRequest.IsRunning()) {
        Invoke(&Rematch::ComputerDeclines, RandomFloat(1, 3));
    }
    StartRoutine(StartRematch());
}

Routine Rematch::StartRematch() {
    co_await Until([this] { return isOppoRematch; });
    computerRequest.Stop();
    agreed();

    // As on entering any match, walking out from here on is a loss.
    UserDeckManager& deck = *UserDeckManager::Instance;
    deck.isInGame = true;
    deck.BeginGamePlay();
    deck.MatchLose(0);
    PayEntryFee();

    if (IsAgainstHuman()) {
        TheRelay().SetBackgroundTimeout(DEALS_BACKGROUND_TIMEOUT);
    } else {
        GameData::SetAIDifficulty(AI_DIFFICULTY::AI_Random);
        if (isWon) GameData::aI_DIFFICULTY = AI_DIFFICULTY::AI_Competitive_Win;
    }
    countdownPage->SetActive(true);
    deals->OnShowRematchDeals();
    co_await GoToGameSceneAfterDelay();
}

Routine Rematch::GoToGameSceneAfterDelay() {
    const int computerDealsAt = COMPUTER_DEALS_AT.Draw();
    for (int seconds = COUNTDOWN; seconds > 0; --seconds) {
        rematchTimerDescription->Set(fmt::format("Match Starts in {}s..", seconds));
        if (seconds == computerDealsAt) deals->ShowAIIsSelectingCard();
        do {
            co_await RealSeconds(1);
        } while (MyPluginManager::instance->obj_CommonLoadingPopUp->IsActive());
    }
    deals->Close();
    rematchTimerDescription->Set("");

    const float deadline = Time::RealNow() + LONGEST_OPPONENT_PURCHASE;
    co_await Until([this, deadline] {
        return !deals->isPlayerPurchase && (!deals->isOppoPurchase || Time::RealNow() > deadline);
    });

    if (IsAgainstHuman() && !TheRelay().InRoom()) {
        UserDeckManager::Instance->isGamePlayStarted = false;
        Scenes::Load(scenes::LOADING_HOME);
        co_return;
    }
    GameData::isRematch = true;
    if (deals->IsComputerUnanswered()) GameData::aI_DIFFICULTY = AI_DIFFICULTY::AI_Competitive_Win;
    if (IsAgainstHuman()) {
        TheRelay().SetBackgroundTimeout(RELOAD_BACKGROUND_TIMEOUT);
        TheRelay().HoldMessages();
    }
    Scenes::Load(scenes::LOADING_MATCH);
}

}  // namespace game
