// The stand-in for a social network's or the platform's login sheet: choose an account, or make one.

#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/records/fwd.h"
#include "services/social_login.h"

namespace game {
namespace {

using services::TheAccountPrompt;

// The prompt decides when this sheet is seen: its opened and closed events show and hide it, and
// the buttons merely submit or cancel. A submission therefore does not close the sheet itself.
class AccountPicker final : public Component {
    void OnBind() override {
        OnClick("signIn", [this] { Submit(false); });
        OnClick("create", [this] { Submit(true); });
        OnClick("close", [] { TheAccountPrompt().Cancel(); });
        TheAccountPrompt().opened.Add(this, &AccountPicker::Open);
        // The password is wiped on every closing, so it does not stay in the hidden field.
        TheAccountPrompt().closed.Add(this, [this] {
            password->SetValue("");
            SetActive(false);
        });
    }

    void Open(wire::Provider provider) {
        title->Set(provider == wire::Provider::Apple ? "SIGN IN WITH APPLE" : "LOGIN WITH FACEBOOK");
        problem->Set("");
        name->SetValue("");
        // Empties the list before asking, since the answer comes later and the rows of the last
        // opening would show until then. If the listing fails, the sheet stays usable by typing a
        // name.
        ShowAccounts({});
        SetActive(true);
        name->Focus();
        TheAccountPrompt().ListAccounts().Then(this, [this](const auto& accounts) {
            if (accounts.Succeeded()) ShowAccounts(accounts.Result());
        });
    }

    void ShowAccounts(const std::vector<wire::Account>& accounts) {
        ClearClones(account);
        noAccounts->SetActive(accounts.empty());
        for (const wire::Account& each : accounts) {
            const Ref<Node> row = Clone(account);
            row->Find<Text>("accountName")->SetLiteral(each.name);
            row->Find<ProfilePicLoadingManager>("avatar")->SetUpPictureFromTexture(nullptr, each.picture);
            // The name is copied into the handler because the list it comes from may be gone by
            // the time of the press.
            row->Require<Button>()->clicked.Add(this, [this, chosen = each.name] {
                name->SetValue(chosen);
                password->Focus();
            });
        }
    }

    void Submit(bool create) {
        // Sets the flag and tests its old value in one step, so a second press of either button is
        // dropped until the answer comes.
        if (std::exchange(isWaiting, true)) return;
        problem->Set("");
        TheAccountPrompt()
            .Submit(name->Value(), password->Value(), create)
            .Then(this, [this](const Task<>& answer) {
                // Cleared on failure as well as success; otherwise no further attempt would be
                // possible.
                isWaiting = false;
                problem->SetLiteral(answer.Error());
            });
    }

    Bound<Text> title{"title"}, problem{"problem"};
    Bound<InputField> name{"name"}, password{"password"};
    Bound<Node> account{"account"}, noAccounts{"noAccounts"};
    bool isWaiting = false;
};

}  // namespace

REGISTER_CONTROLLER(AccountPicker);

}  // namespace game
