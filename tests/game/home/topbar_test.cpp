// The older screens' top bar over the older wallet, for a player who has never opened that wallet.
#include "engine/scene/scenes.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/scene_names.h"
#include "support/menu_test.h"

namespace game {
namespace {

class TopBar : public support::MenuTest {};

TEST_F(TopBar, AWalletWithoutATokenCountShowsNoneAndKeepsWhatItHolds) {
    Launch();
    MyXMLPrefs().DeleteFile();
    // The live game reaches the older screens without the title that fills the wallet.
    Scenes::Load(scenes::HOME);
    RunFor(1);
    EXPECT_EQ(TextOf("topBar/tokens/amount"), "0");
    EXPECT_EQ(MyXMLPrefs().GetPrefsTokens(), -1) << "what the shops test against is unchanged";

    MyXMLPrefs().SavePrefsTokens(-3);
    Scenes::Load(scenes::HOME);
    RunFor(1);
    EXPECT_EQ(TextOf("topBar/tokens/amount"), "-3") << "an overdrawn wallet is shown as it is";
}

}  // namespace
}  // namespace game
