/*
 * Shows the inbox and keeps the unread badge on the home page in step with it. SetUp is the one
 * redraw: it derives the panels, the list and the badge from the manager's messages and
 * `activeMessage`, so state has to change before it runs. The open message is held as a copy and
 * does not depend on its entry staying in the list. The action button then pays a gift, opens a
 * chat or opens a link, according to the message's type.
 */
#include "game/screens/store/iap_message_ui_manager.h"

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "engine/ui/layout.h"
#include "game/player/store/iap_message_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/store_context.h"
#include "services/device.h"
#include "wire/url.h"

namespace game {
namespace {

using namespace store;

constexpr float CLAIM_TIME = 4.5f;
constexpr const char* GIFT = "IAM1";
constexpr const char* ACCOUNT_MANAGER = "IAM2";
constexpr const char* LINK = "IAM3";

const std::vector<InboxData>& Messages() {
    return IapMessageManager::Instance->IndoxMessages;
}

int UnreadCount() {
    return std::ranges::count_if(
        Messages(), [](const InboxData& message) { return !IapMessageManager::IsRead(message.id); });
}

const char* PictureOf(const InboxData& message) {
    if (message.type == GIFT) return "UI/Art/gift";
    if (message.type == ACCOUNT_MANAGER) return "UI/Art/support";
    return message.type == LINK ? "UI/Art/globe" : "";
}

void ContactAccountManager() {
    // The inserted values are percent-encoded so that a character such as & or # in a nickname
    // cannot cut the message text short.
    services::TheDevice().OpenUrl(fmt::format(
        "{}{}?text=Hey,%20This%20is%20My%20User%20ID%20:%20{}.%20Send%20me%20some%20best%20offers%20My%20"
        "Username,%20:%20{}%20Version%20:%20V_{}",
        Settings::Get("link_support_chat"), PercentEncode(Config().accountPhoneNumber),
        PercentEncode(MyPluginManager::UserId()), PercentEncode(Deck().NickName), Application::version));
}

}  // namespace

REGISTER_CONTROLLER(IapMessageUiManager);

void IapMessageUiManager::OnBind() {
    OnClick("close", &IapMessageUiManager::HideMessagePopup);
    OnClick("opened/action", &IapMessageUiManager::ClickedClaim);
    AnswerBackKey("Inbox", node, [this] { HideMessagePopup(); });
    IapMessageManager::Instance->changed.Add(this, &IapMessageUiManager::SetUp);
    // The badge sits outside this panel, so it needs a first drawing before the inbox is ever
    // opened.
    SetUp();
}

void IapMessageUiManager::SetUp() {
    menuMessageHolder->SetActive(UnreadCount() > 0);
    menuMessageHolder->Find<Text>("label")->Set(UnreadCount());
    noMessagePanel->SetActive(Messages().empty());
    mail->SetActive(!Messages().empty());
    expandedMessagePanel->SetActive(activeMessage.has_value());
    clickToExpandMessage->SetActive(!activeMessage);

    ClearClones(singleListItem);
    for (const InboxData& message : Messages()) {
        const Ref<Node> row = Clone(singleListItem);
        row->Find<Text>("subject")->SetLiteral(ToUpper(message.title));
        row->Find("selected")->SetActive(activeMessage && activeMessage->id == message.id);
        row->Find("new")->SetActive(!IapMessageManager::IsRead(message.id));
        // The handler keeps its own copy of the message, because the list may have changed by the
        // time the row is clicked.
        row->Require<Button>()->clicked.Add(this, [this, message] { ExpandMessage(message); });
    }
}

void IapMessageUiManager::ShowMessagePopup(bool isFromMenu) {
    // Only an opening from the menu asks for a connection; the automatic one goes ahead without
    // the check.
    if (isFromMenu && !UiManager::Find()->IsInternetAvailable()) return;
    Plugins().SendEventData(isFromMenu ? E_EVENT_NAME::IAM_Opened_From_Menu
                                       : E_EVENT_NAME::IAM_Opened_Automatically);
    // Forgets the message left open last time, so the inbox starts on the list with the hint
    // showing. SetUp reads this, so the reset comes first.
    activeMessage.reset();
    SetActive(true);
    SetUp();
}

void IapMessageUiManager::OpenMessageOnMainScreen() {
    // An unread count above zero also proves that the list is not empty, which front() below
    // relies on.
    if (UnreadCount() == 0) return;
    ShowMessagePopup(false);
    // Takes the first gift in list order, whether or not it has been read, and falls back to the
    // first message of any type.
    const auto gift = std::ranges::find(Messages(), GIFT, &InboxData::type);
    ExpandMessage(gift != Messages().end() ? *gift : Messages().front());
}

void IapMessageUiManager::ExpandMessage(const InboxData& message) {
    activeMessage = message;
    IapMessageManager::MarkRead(message.id);
    expandedMessageTitle->SetLiteral(ToUpper(message.title));
    expandedmessage->SetLiteral(message.msg);
    claimButton->SetLabel(ToUpper(message.button));
    rewardIcon->SetPicture(PictureOf(message));
    // Drawn after the message is stored and marked read, so its row shows as selected and no
    // longer new.
    SetUp();
}

void IapMessageUiManager::ClickedClaim() {
    // A copy is needed because the gift branch resets `activeMessage` and deletes the entry, yet
    // still uses the id and the amount. value() throws if no message is open.
    const InboxData message = activeMessage.value();
    const std::string type = ToUpper(message.type);
    if (type == GIFT) {
        // Cleared before the deletion, so that a redraw set off by it finds no message open.
        activeMessage.reset();
        Deck().AddCash(message.giftAmt);
        IapMessageManager::Instance->DeleteMessage(message.id);
        Plugins().SendEventData(E_EVENT_NAME::IAM_Reward_Claim_Clicked);
        loadingPanel->Find<Text>("gift/amount")->Set(fmt::format("+{}", message.giftAmt));
        StartRoutine(ShowLoading());
    } else if (type == ACCOUNT_MANAGER) {
        ContactAccountManager();
        Plugins().SendEventData(E_EVENT_NAME::IAM_AccountManager_Clicked);
    } else if (type == LINK) {
        // A link that ParseWebUrl rejects is not opened, but the click is reported all the same.
        if (wire::ParseWebUrl(message.url)) services::TheDevice().OpenUrl(message.url);
        Plugins().SendEventData(E_EVENT_NAME::IAM_TournamentLink_Clicked);
    }
}

// OnDisable hides the loading panel too, which covers an inbox closed before this wait is over.
Routine IapMessageUiManager::ShowLoading() {
    loadingPanel->SetActive(true);
    co_await RealSeconds(CLAIM_TIME);
    loadingPanel->SetActive(false);
}

}  // namespace game
