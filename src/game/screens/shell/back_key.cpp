#include "game/screens/shell/back_key.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"

namespace game {
namespace {

/// The layers, topmost first.
constexpr std::string_view LAYERS[] = {
    "Loader",
    "Support",
    "LoginMessage",
    "Inbox",
    "PlayerDetail",
    "LeaguePromoted",
    "LeagueRelegated",
    "LeagueOver",
    "LeagueDivisions",
    "LeagueWelcome",
    "League",
    // Waits and reveals that the key cannot cut short. Until the first run is over, it stops here too.
    "Busy",
    "Message",
    "CrossPromotion",
    "Quit",
    "Subscription",
    "Share",
    "ModesSocial",
    "DailyReward",
    "DailyObjectives",
    "DailyVideoReward",
    "FriendsReward",
    "Invite",
    "Offers",
    "CardGrades",
    "LeagueModeReorder",
    "Composition",
    "ChallengeSent",
    "NoKitBagSlots",
    "NotEnough",
    "Credits",
    "Profile",
    "Settings",
    "KitBagPopUp",
    "StorePlayer",
    "StarterPack",
    "TournamentNoCards",
    "TournamentCardPurchase",
    "Store",
    "ComboOffer",
    "TournamentEntryCode",
    "Tournaments",
    "PlayerUpgrade",
    "Swap",
    "JoinRoom",
    "CreateOrJoin",
    "RoomType",
    "LeagueMode",
    "Modes",
    "FriendRooms",
    "Rooms",
    "Cards",
    "Home",
};

struct Answer {
    Ref<Node> shown;
    std::function<void()> action;
};

/// By the layer's place in the order.
std::multimap<int, Answer> answers;

int PlaceOf(BackLayer layer) {
    const auto found = std::ranges::find(LAYERS, layer);
    if (found == std::end(LAYERS))
        throw std::invalid_argument(fmt::format("no back-key layer is named {}; add it to the order", layer));
    return static_cast<int>(found - std::begin(LAYERS));
}

/// A layer that stands for the pop-up itself, or for a part of it, knows best what a press there undoes; one
/// for the page beneath does not, and the pop-up's own way out comes first.
bool IsAnsweredHere(const Node& popUp) {
    for (const auto& [layer, answer] : answers) {
        if (!answer.shown || !answer.shown->IsActive()) continue;
        for (const Node* up = answer.shown.Get(); up; up = up->Parent().Get()) {
            if (up == &popUp) return true;
        }
    }
    return false;
}

[[maybe_unused]] const bool ANSWERS_HOOKED = (engine::UiSystem::isBackKeyAnsweredFor = &IsAnsweredHere, true);

}  // namespace

void AnswerBackKey(BackLayer layer, Ref<Node> shown, std::function<void()> action) {
    const int place = PlaceOf(layer);
    std::erase_if(answers, [](const auto& entry) { return !entry.second.shown; });
    answers.emplace(place, Answer{shown, std::move(action)});
}

void PressBackKey(BackLayer deepest) {
    const int last = PlaceOf(deepest);
    for (const auto& [place, answer] : answers) {
        if (place > last) return;
        if (!answer.shown || !answer.shown->IsActive()) continue;
        if (const auto action = answer.action) action();
        return;
    }
}

}  // namespace game
