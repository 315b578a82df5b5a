// A handle needs all of its type where its owner is made.
#include "game/screens/shell/menu_pop_ups.h"

#include "engine/ui/controls.h"
#include "engine/ui/transition.h"
#include "game/screens/economy/kit_bag_pop_up_manager.h"
#include "game/screens/economy/player_upgrade_pop_up_manager.h"
#include "game/screens/economy/swapping_player_panel_manager.h"
#include "game/screens/shell/ui_message_pop_up.h"
#include "game/screens/social/tournaments/tournament_ready_slider_handler.h"
#include "game/screens/store/daily_rewards_handler.h"
#include "game/screens/store/daily_watch_video_reward_handler.h"
#include "game/screens/store/offer_panel_manager.h"
#include "game/screens/store/starter_pack_handler.h"

namespace game {

// Defaulted here, below the includes of the pop-ups' own headers. Left implicit, it would be
// generated in each file that makes a MenuPopUps.
MenuPopUps::MenuPopUps() = default;
// Kept out of line for the same reason: destroying the members may need their full types too.
MenuPopUps::~MenuPopUps() = default;

}  // namespace game
