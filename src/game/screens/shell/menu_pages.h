// The menu's pages: the screens that fill it, each bound by its name below the menu's root.
// Only a source that opens or reads a page includes this, so a new page rebuilds just those.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class DailyObjectivesManager;
class FacebookPopUpUiManager;
class IapMessageUiManager;
class KitBagDropPanelManager;
class SquadPage;
class StartingXIUIManagerIPL;
class StartingXiUiManager;
class StorePanelManager;
class TournamentsDataManager;

/// Held by `UiManager`, whose constructor makes it, so its handles bind below the menu's root.
struct MenuPages {
    MenuPages();
    ~MenuPages();

    Bound<Node> settingsPanel{"settingsPanel"}, playerProfilePanel{"profilePanel"};
    Bound<Node> playerDetailPage{"playerDetail"};
    Bound<FacebookPopUpUiManager> facebookPopUpUiManager{"friends"};
    Bound<Node> playModesPanel{"modes"}, playRoomsPanel{"rooms"}, iplPanel{"leagueMode"};
    Bound<TournamentsDataManager> tournamentsPanel{"tournaments"};
    Bound<KitBagDropPanelManager> kitBagResultPanel{"kitBagOpening"};
    Bound<SquadPage> cardsPanel{"squadPage"};
    Bound<StartingXiUiManager> startingXiUiManager{"startingEleven"};
    Bound<StartingXIUIManagerIPL> startingXiUiManagerIPL{"leagueMode"};
    Bound<StorePanelManager> storePanel{"storePanel"};
    Bound<Node> ftue_playerProfilePanel{"naming"}, ftue_playerListPanel{"firstSquad"};
    Bound<Node> tournamentShop{"tournamentShop"}, tournamentCardShop{"tournamentCardShop"};
    Bound<DailyObjectivesManager> dailyObjectivesManager{"objectivesPanel"};
    Bound<IapMessageUiManager> iapMessageUiManager{"inboxPanel"};
};

}  // namespace game
