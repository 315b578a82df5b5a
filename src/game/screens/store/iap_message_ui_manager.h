// The inbox: the list of messages, the one that is open, and the unread count on the home page.
#pragma once

#include <optional>

#include "engine/ui/widgets.h"
#include "game/records/data/remote_notices.h"
#include "game/records/fwd.h"

namespace game {

class IapMessageUiManager final : public Component {
public:
    void ShowMessagePopup(bool isFromMenu);
    void HideMessagePopup() { SetActive(false); }
    /// Opens on the first gift, if anything is unread.
    void OpenMessageOnMainScreen();

private:
    void OnBind() override;
    void OnDisable() override { loadingPanel->SetActive(false); }
    void SetUp();
    void ExpandMessage(const InboxData& message);
    void ClickedClaim();
    Routine ShowLoading();

    Bound<Node> singleListItem{"messages/row"}, loadingPanel{"loading"}, noMessagePanel{"empty"},
        mail{"mail"};
    Bound<Node> expandedMessagePanel{"opened"}, clickToExpandMessage{"hint"};
    Bound<Text> expandedMessageTitle{"opened/subject"}, expandedmessage{"opened/text"};
    Bound<Image> rewardIcon{"opened/picture"};
    Bound<Button> claimButton{"opened/action"};
    Bound<Node> menuMessageHolder{"/home/inbox/unread"};
    std::optional<InboxData> activeMessage;
};

}  // namespace game
