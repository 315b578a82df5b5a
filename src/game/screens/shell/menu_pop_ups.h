// The menu's pop-ups, banners and overlays, each bound by its name below the menu's root.
// Only a source that raises or reads one includes this, so a new pop-up rebuilds just those.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class DailyRewardsHandler;
class DailyWatchVideoRewardHandler;
class KitBagPopUpManager;
class OfferPanelManager;
class PlayerUpgradePopUpManager;
class StarterPackHandler;
class SwappingPlayerPanelManager;
class TournamentReadySliderHandler;
class UIMessagePopUp;

/// Held by `UiManager`, whose constructor makes it, so its handles bind below the menu's root.
struct MenuPopUps {
    MenuPopUps();
    ~MenuPopUps();

    Bound<Node> quitPanel{"quit"}, inviteMessagePopUp{"invite"}, crossPromotionPopup{"crossPromotion"};
    Bound<UIMessagePopUp> uiMessagePopUp{"message"};
    Bound<Node> panelLoginMessage{"loginMessage"}, panelDummyGuestLogin{"guestMessage"};
    Bound<Node> facebookChallengeInvitePanel{"challengeBanner"};
    Bound<TournamentReadySliderHandler> tournamentRoundStartPopUp{"roundBanner"};
    Bound<KitBagPopUpManager> kitBagPopUp{"kitBagPopUp"};
    Bound<PlayerUpgradePopUpManager> playerUpgradePopUpManager{"playerPopUp"};
    Bound<SwappingPlayerPanelManager> swappingPlayersPopUpPanel{"swapPanel"};
    Bound<PlayerUpgradePopUpManager> storePlayerPopUpManager{"storePlayerPopUp"};
    Bound<OfferPanelManager> offerPanelManager{"cardDeals"};
    Bound<StarterPackHandler> starterPackHandler{"starterPack"};
    Bound<Transition> obj_OffersPanel{"offers"};
    Bound<DailyRewardsHandler> dailyRewardsHandler{"dailyRewards"};
    Bound<DailyWatchVideoRewardHandler> dailyWatchVideoRewardHandler{"welcomeBack"};
    Bound<Node> PanelRoomType{"roomType"}, CreateOrJoinPopup{"createOrJoin"}, JoinRoomPoup{"joinRoom"};
    Bound<Node> WrongRoomIDIndication{"joinRoom/wrongId"};
    Bound<InputField> ipJoinRoomId{"joinRoom/roomId"};
};

}  // namespace game
