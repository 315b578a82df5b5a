// The faces of the stand-ins: what a phone would draw over the game. Each says on screen what it is.
// They are controllers of "platform/stand_in_sheets.xml" and nothing else names them.
#include <cmath>

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "services/phone/phone.h"

namespace game {
namespace {

using services::ThePhone;

// Billing raises the sheet with a product, and either button sends one answer back. Buying also
// shows a receipt that outlasts the sheet.
class PurchaseSheet final : public Component {
    /// As a phone's store says that it is done.
    static constexpr float RECEIPT_SHOWN_FOR = 2.5f;

    void OnBind() override {
        ThePhone().billing.asked.Add(this, &PurchaseSheet::Show);
        OnClick("buy", [this] {
            Answer(&services::BillingStandIn::Confirm);
            receipt->node->Find<Text>("label")->SetLiteral(fmt::format("Bought: {}", title->Value()));
            receipt->SetActive(true);
            receipt->SetOpen(true);
            // Ends the timer of an earlier receipt. With purchases at 0 and 2 seconds, the old
            // timer would otherwise hide the second receipt after half a second.
            receipts.Stop();
            // Runs on the receipt and not on this sheet, which Answer has just hidden.
            receipts = receipt->StartRoutine(PutReceiptAway());
        });
        OnClick("cancel", [this] { Answer(&services::BillingStandIn::Cancel); });
    }

    void Show(const services::Product& product) {
        title->Set(product.title);
        price->Set(product.priceText);
        SetActive(true);
    }

    // Hides the sheet before answering: if the answer brought up another purchase at once, hiding
    // afterwards would close the new one. The member pointer lets both buttons share this order.
    void Answer(void (services::BillingStandIn::*answer)()) {
        SetActive(false);
        (ThePhone().billing.*answer)();
    }

    Routine PutReceiptAway() {
        co_await RealSeconds(RECEIPT_SHOWN_FOR);
        receipt->CloseAndHide();
    }

    Bound<Text> title{"product"}, price{"price"};
    Bound<Transition> receipt{"/receipt"};
    RoutineHandle receipts;
};

// Show starts the countdown, OnUpdate runs it down and redraws, and the button ends the ad at any
// moment.
class AdSheet final : public Component {
    static constexpr float LENGTH = 5;

    void OnBind() override {
        ThePhone().ads.shown.Add(this, &AdSheet::Show);
        OnClick("leave", [this] {
            SetActive(false);
            // True only when the countdown has run out; leaving with 2 seconds to go passes false.
            ThePhone().ads.Close(secondsLeft == 0);
        });
    }

    void Show(services::AdKind kind) {
        hasReward = kind == services::AdKind::Rewarded;
        secondsLeft = LENGTH;
        SetActive(true);
    }

    void OnUpdate() override {
        // Counts real time, so a changed game speed doesn't stretch the ad. The clamp ends at
        // exactly 0, which the comparisons with 0 rely on.
        secondsLeft = std::max(secondsLeft - Time::RealDelta(), 0.f);
        // With 2 of 5 seconds left the bar stands at 1 - 2 / 5 = 0.6.
        progress->SetValue(1 - secondsLeft / LENGTH);
        const bool isOver = secondsLeft == 0;
        if (isOver) {
            status->Set(hasReward ? "REWARD EARNED" : "THANKS FOR WATCHING");
        } else {
            // Rounded up, so 4.2 seconds count as 5 and the text never reaches 0 while the ad
            // runs.
            status->Set(fmt::format("{} IN {}", hasReward ? "REWARD" : "ENDS", std::ceil(secondsLeft)));
        }
        close->SetLabel(isOver ? "CONTINUE" : "SKIP");
        // Restyles only on the frame where the state flips. Show leaves wasOver alone, so the
        // first update of the next ad notices the change and makes the button quiet again.
        if (std::exchange(wasOver, isOver) != isOver) Restyle(close->node, isOver ? "main" : "quiet");
    }

    Bound<Text> status{"status"};
    Bound<Slider> progress{"progress"};
    Bound<Button> close{"leave"};
    float secondsLeft = 0;
    bool hasReward = false;
    bool wasOver = false;
};

// One sheet serves both lists; the flag given to Show decides the title and how a row reads.
class RecordsSheet final : public Component {
    using Lines = std::vector<services::GameServicesStandIn::Line>;

    void OnBind() override {
        ThePhone().gameServices.achievementsShown.Add(this,
                                                      [this](const Lines& lines) { Show(lines, true); });
        ThePhone().gameServices.leaderboardsShown.Add(this,
                                                      [this](const Lines& lines) { Show(lines, false); });
        OnClick("close", [this] { SetActive(false); });
    }

    void Show(const Lines& lines, bool areAchievements) {
        title->Set(areAchievements ? "ACHIEVEMENTS" : "YOUR BEST");
        // Drops the rows of the last showing, which would otherwise pile up.
        ClearClones(rowTemplate);
        for (const auto& line : lines) {
            const Ref<Node> row = Clone(rowTemplate);
            // Matters for achievements only: these read DONE or stay blank, while a leaderboard
            // row shows its number.
            const bool isEarned = line.value >= services::GameServicesStandIn::COMPLETE;
            row->Find<Text>("name")->Set(line.title);
            row->Find<Text>("value")->Set(!areAchievements ? std::to_string(line.value)
                                          : isEarned       ? "DONE"
                                                           : "");
            // Leaderboard icons are never greyed, whatever their value.
            row->Find<Widget>("icon")->grey = areAchievements && !isEarned;
        }
        SetActive(true);
        // Back to the top, since the list may have been left scrolled.
        list->SetOffset(0);
    }

    Bound<Text> title{"title"};
    Bound<ScrollView> list{"list"};
    Bound<Node> rowTemplate{"row"};
};

class ShareSheet final : public Component {
    void OnBind() override {
        ThePhone().device.shareAsked.Add(this, &ShareSheet::Show);
        OnClick("close", [this] { SetActive(false); });
        OnClick("copy", [this] {
            // Copies the text as it was shared, without the line breaks that Show adds for
            // display.
            Application::clipboard = sharedText;
            SetActive(false);
        });
    }

    void Show(const services::Shared& shared) {
        subject->SetLiteral(shared.subject);
        // Kept apart from the displayed form, in which "a?b=1&c=2" is split into "a?", "b=1" and
        // "&c=2".
        sharedText = shared.text;
        // A link is one long word, and would shrink the whole message to fit.
        text->SetLiteral(ReplaceAll(ReplaceAll(sharedText, "?", "?\n"), "&", "\n&"));
        // An empty path means a share without a picture, so the whole attachment part is hidden.
        attachment->SetActive(!shared.file.empty());
        file->SetLiteral(shared.file);
        picture->SetPicture(shared.file.empty() ? nullptr
                                                : Texture::Decode(ReadFile(shared.file).value_or("")));
        SetActive(true);
    }

    Bound<Text> subject{"subject"}, text{"text"}, file{"file"};
    Bound<Node> attachment{"attachment"};
    Bound<Image> picture{"picture"};
    std::string sharedText;
};

// Shows a link before anything opens it, and leaves the player to open, copy or dismiss it.
class LinkSheet final : public Component {
    void OnBind() override {
        ThePhone().device.urlAsked.Add(this, &LinkSheet::Show);
        OnClick("close", [this] { SetActive(false); });
        OnClick("copy", [this] {
            Application::clipboard = url;
            SetActive(false);
        });
        OnClick("open", [this] {
            // Launches the address that the device remembers, not the copy held here. On failure
            // the sheet stays up with its notice; on success it closes.
            const bool isOpened = ThePhone().device.LaunchLastUrl();
            noOpener->SetActive(!isOpened);
            SetActive(!isOpened);
        });
    }

    void Show(const std::string& link) {
        url = link;
        // Shows only what precedes the query: "store/app?id=5" reads "store/app". Without a
        // question mark, find returns npos and the whole link is shown. The copy button still
        // takes all of it.
        address->SetLiteral(link.substr(0, link.find('?')));
        // Clears the notice that a failed attempt may have left.
        noOpener->SetActive(false);
        SetActive(true);
    }

    Bound<Text> address{"address"};
    Bound<Node> noOpener{"noOpener"};
    std::string url;
};

class RatingSheet final : public Component {
    void OnBind() override {
        ThePhone().device.ratingAsked.Add(this, &RatingSheet::Show);
        // These constants are the strings that MyPluginManager::RatingResult compares with, so the
        // buttons must send them and not their labels.
        OnClick("now", [this] { Answer(services::RATE_NOW); });
        OnClick("later", [this] { Answer(services::RATE_LATER); });
        OnClick("never", [this] { Answer(services::RATE_NEVER); });
    }

    void Show(const services::RatingRequest& request, Promise<std::string> promise) {
        // The promise is kept until a button is pressed; completing it is what delivers the answer
        // to the waiting task.
        answer = std::move(promise);
        node->Find<Text>("title")->Set(request.title);
        node->Find<Text>("message")->Set(request.message);
        node->Find<Button>("now")->SetLabel(request.rateLabel);
        node->Find<Button>("later")->SetLabel(request.laterLabel);
        node->Find<Button>("never")->SetLabel(request.neverLabel);
        SetActive(true);
    }

    void Answer(const char* result) {
        // Hidden first, as in PurchaseSheet, so that a new request raised by the answer is not
        // closed again.
        SetActive(false);
        answer.Complete(result);
    }

    Promise<std::string> answer;
};

// A single endless routine asks for due notifications and shows them one at a time.
class NotificationToast final : public Component {
    static constexpr float SHOWN_FOR = 4;
    static constexpr float PAUSE = 1;

    void OnStart() override { StartRoutine(ShowWhatFallsDue()); }

    Routine ShowWhatFallsDue() {
        while (true) {
            co_await RealSeconds(PAUSE);
            // Takes at most one each round, so several that are due together queue up: 4 seconds
            // on show and a pause of 1 put them at least 5 seconds apart.
            const auto due = ThePhone().notifications.TakeDue();
            // Goes back to the pause above, so an idle loop still waits between checks.
            if (!due) continue;
            title->SetLiteral(due->title);
            text->SetLiteral(due->text);
            toast->SetActive(true);
            co_await RealSeconds(SHOWN_FOR);
            // Hides the toast alone and not this component, whose routine has to go on.
            toast->CloseAndHide();
        }
    }

    Bound<Transition> toast{"toast"};
    Bound<Text> title{"title"}, text{"text"};
};

}  // namespace

// The classes sit in an unnamed namespace, so registration is what lets the layout reach them; a
// new sheet needs its own line here.
REGISTER_CONTROLLER(PurchaseSheet);
REGISTER_CONTROLLER(AdSheet);
REGISTER_CONTROLLER(RecordsSheet);
REGISTER_CONTROLLER(ShareSheet);
REGISTER_CONTROLLER(LinkSheet);
REGISTER_CONTROLLER(RatingSheet);
REGISTER_CONTROLLER(NotificationToast);

}  // namespace game
