// A handle needs all of its type where its owner is made.
#include "game/screens/shell/menu_pages.h"

#include "game/screens/economy/kit_bag_drop_panel_manager.h"
#include "game/screens/economy/squad_page.h"
#include "game/screens/setup/starting_xi_ui_manager.h"
#include "game/screens/setup/starting_xi_ui_manager_ipl.h"
#include "game/screens/social/facebook_pop_up_ui_manager.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"
#include "game/screens/store/daily_objectives_manager.h"
#include "game/screens/store/iap_message_ui_manager.h"
#include "game/screens/store/store_panel_manager.h"

namespace game {

MenuPages::MenuPages() = default;
MenuPages::~MenuPages() = default;

}  // namespace game
