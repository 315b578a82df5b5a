/*
 * Turns a delay in milliseconds into lit bars, a colour and a text. The node's tag chooses between
 * the match's source and the lobby's, and either may draw a plausible figure instead of measuring
 * one. SignalOf then grades the figure by a table of limits.
 */
#include "game/screens/online/signal_display.h"

#include "engine/ui/layout.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/online/dice.h"
#include "services/relay.h"

namespace game {
namespace {

constexpr float FIRST_REFRESH = 0.5f;
constexpr float REFRESH_PERIOD = 5;
// These draws span three grades: 80 gives five bars, 95 four and 105 three.
constexpr IntRange HEALTHY_MILLISECONDS{80, 109};
constexpr int OFFLINE_MILLISECONDS = 1000;
/// A player's first matches need no network, so they never show a bad signal.
constexpr int OFFLINE_MATCHES = 2;

// The limits must ascend, since SignalOf takes the first that fits. DisplayInternetSpeed also uses
// the second entry by its index.
constexpr std::pair<int, Signal> SIGNAL_UP_TO[] = {{80, {5, colors::GREEN}},
                                                   {100, {4, colors::GREEN}},
                                                   {249, {3, colors::YELLOW}},
                                                   {399, {2, colors::YELLOW}}};

int DuelMilliseconds() {
    return IsAgainstHuman() ? services::TheRelay().Ping() / 2 : HEALTHY_MILLISECONDS.Draw();
}

int LobbyMilliseconds() {
    // A live relay connection comes first; without one, the figure only tells whether the device
    // seems to be online.
    if (services::TheRelay().IsConnected()) return services::TheRelay().Ping() / 2;
    const bool seemsOnline = MyPluginManager::instance->CheckInternet() ||
                             UserDeckManager::Instance->TotalMatches < OFFLINE_MATCHES;
    return seemsOnline ? HEALTHY_MILLISECONDS.Draw() : OFFLINE_MILLISECONDS;
}

}  // namespace

REGISTER_CONTROLLER(SignalDisplay);

// Limits are inclusive: 100 gives four bars, 101 three, and 400 falls through to a single red one.
Signal SignalOf(int milliseconds) {
    for (const auto& [limit, signal] : SIGNAL_UP_TO) {
        if (milliseconds <= limit) return signal;
    }
    return {1, colors::RED};
}

void SignalDisplay::OnStart() {
    // Shown at once, so that the display is not blank until the first timed refresh.
    DisplayInternetSpeed();
    InvokeRepeating(&SignalDisplay::DisplayInternetSpeed, FIRST_REFRESH, REFRESH_PERIOD);
}

void SignalDisplay::DisplayInternetSpeed() {
    constexpr Color UNLIT = colors::WHITE.WithAlpha(0.15f);
    const bool inDuel = node->tag == "duel";
    const int milliseconds = inDuel ? DuelMilliseconds() : LobbyMilliseconds();
    // In a match, no reading at all does not earn the top bar.
    const Signal signal = inDuel && milliseconds == 0 ? SIGNAL_UP_TO[1].second : SignalOf(milliseconds);
    txt_InternetSpeed->Set(fmt::format("{}ms", milliseconds));
    txt_InternetSpeed->color = signal.color;
    // Three bars light the images 0 to 2 and leave the rest faint.
    for (int i = 0; const Ref<Image>& bar : _signalStrength)
        bar->color = i++ < signal.bars ? signal.color : UNLIT;
}

}  // namespace game
