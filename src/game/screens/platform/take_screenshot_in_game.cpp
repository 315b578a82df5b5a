// The profile card: the user and their eleven, laid out to be shared as a picture.
// It is the controller of "platform/profile_card.xml", and opens from the eleven's share button.
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/player/economy/squad_figures.h"
#include "game/records/data/utility.h"
#include "game/screens/economy/single_player_card_ui_manager.h"
#include "game/screens/setup/flag_picker.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"

namespace game {
namespace {

using namespace menu;

// Opening fills the whole card from the user's current data, so nothing has to be kept up to date
// while it is hidden. Closing only hides it.
class TakeScreenshotInGame final : public Component {
    static constexpr float BUTTONS_AWAY_TIME = 1;
    // The highest sum of levels that eleven cards can reach, shown after the slash in the strength
    // line.
    static constexpr int FULL_STRENGTH = ELEVEN * MAX_CARD_LEVEL;

    void OnBind() override {
        // The button belongs to another page, but is bound here so that the card can open itself.
        OnClick("/startingEleven/share", &TakeScreenshotInGame::OpenScreenShotPopUp);
        OnClick("send", &TakeScreenshotInGame::ShareScreenShot);
        OnClick("close", &TakeScreenshotInGame::ClosePopUp);
        // The back key takes the same path as the close button.
        AnswerBackKey("Share", node, [this] { ClosePopUp(); });
    }

    void OpenScreenShotPopUp() {
        UserDeckManager& user = Deck();
        // The loop below reads eleven places of MyStartingXi by index, so the card stays shut
        // until there is a squad.
        if (!user.HasSquad()) return;
        SetActive(true);
        for (int place = 0; place < ELEVEN; ++place)
            cards[place]->SetUpStoreCardOld(user.MyStartingXi[place]);
        node->Find<Text>("nickname")->SetLiteral(user.NickName);
        node->Find<Text>("userId")->Set("ID: " + MyPluginManager::UserId());
        node->Find<Text>("trophies/amount")->Set(user.Trophies);
        node->Find<Text>("strength")
            ->Set(fmt::format("Team Strength : {}/{}", Utility::getTeamStrength(), FULL_STRENGTH));
        // An id that is no flag still gives a picture here, the globe.
        node->Find<Image>("flag")->SetPicture(FlagPicture(user.FlagId));
        node->Find<ProfilePicLoadingManager>("avatar")->SetUpPicture();
    }

    void ShareScreenShot() {
        // The buttons must go before the capture, or they would be part of the shared picture.
        ShowButtons(false);
        Plugins().ShareWithScreenshot("");
        // They return on a timer and not on an answer from the share call, so they come back
        // whatever the player does with it.
        Invoke("show the buttons", BUTTONS_AWAY_TIME, [this] { ShowButtons(true); });
    }

    void ShowButtons(bool shown) {
        obj_Share->SetActive(shown);
        obj_Close->SetActive(shown);
    }

    void ClosePopUp() { SetActive(false); }

    BoundList<SinglePlayerCardUiManager> cards{"eleven"};
    Bound<Node> obj_Share{"send"}, obj_Close{"close"};
};

}  // namespace

REGISTER_CONTROLLER(TakeScreenshotInGame);

}  // namespace game
