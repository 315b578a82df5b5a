// The main menu's back key closes one thing a press: the first of these layers that is showing.
// Each screen says for itself what its layer does, in OnBind.
#pragma once

#include <functional>

#include "game/records/fwd.h"

namespace game {

/// Topmost first.
enum class BackLayer {
    Loader,
    Support,
    LoginMessage,
    Inbox,
    PlayerDetail,
    LeaguePromoted,
    LeagueRelegated,
    LeagueOver,
    LeagueDivisions,
    League,
    /// Waits and reveals that the key cannot cut short. Until the first run is over, it stops here too.
    Busy,
    Message,
    CrossPromotion,
    Quit,
    Subscription,
    Share,
    ModesSocial,
    DailyReward,
    DailyObjectives,
    DailyVideoReward,
    FriendsReward,
    Invite,
    Offers,
    CardGrades,
    LeagueModeReorder,
    Composition,
    ChallengeSent,
    NoKitBagSlots,
    NotEnough,
    Credits,
    Profile,
    Settings,
    KitBagPopUp,
    StorePlayer,
    StarterPack,
    TournamentNoCards,
    TournamentCardPurchase,
    Store,
    ComboOffer,
    TournamentEntryCode,
    Tournaments,
    PlayerUpgrade,
    Swap,
    JoinRoom,
    CreateOrJoin,
    RoomType,
    LeagueMode,
    Modes,
    FriendRooms,
    Rooms,
    Cards,
    Home,
};

/// While `shown` is active, a press that gets as far as this layer ends there and runs the action, if any.
/// It holds for as long as the node lives; the action must not outlive what it uses.
void AnswerBackKey(BackLayer layer, Ref<Node> shown, std::function<void()> action = {});

/// Offers one press to the layers from the top down to `deepest`.
void PressBackKey(BackLayer deepest = BackLayer::Home);

}  // namespace game
