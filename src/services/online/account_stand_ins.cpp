/*
 * Answers the social and Apple login interfaces by asking our own server. Both kinds of login go
 * through Ask, which keeps a promise in `prompt` and raises `opened`; the promise ends when Submit
 * brings an accepted account or Cancel gives up. There is one prompt for both providers, so a new
 * login of either kind cancels the one still waiting. A social login is also stored in Identity,
 * where CurrentToken reads it, while an Apple credential is only handed back.
 */
#include "services/online/account_stand_ins.h"

#include "base/bounds.h"
#include "services/phone/script.h"

namespace services {
namespace {

using base::Task;

constexpr const char* SCRIPT = "social_login_stand_in";

/// The server lists at most a couple of hundred.
constexpr size_t MOST_FRIENDS = 500;

/// A task that ends as `source` does, with its value passed through `convert`.
template <class T, class Convert, class Result = std::invoke_result_t<Convert, const T&>>
Task<Result> Map(const Task<T>& source, Convert convert) {
    base::Promise<Result> promise;
    source.Then([promise, convert](const Task<T>& ended) {
        if (ended.IsCancelled()) return promise.Cancel();
        if (ended.IsFaulted()) return promise.Fail(ended.Error());
        promise.Complete(convert(ended.Result()));
    });
    return promise.GetTask();
}

}  // namespace

Task<> AccountStandIns::Initialise() {
    // By the time anything is answered, the greeting has settled whether the stored login still holds.
    base::Promise<> promise;
    // The answer is not looked at, so a failed sync still initialises; only the script makes this
    // fail.
    link.Request(wire::op::SYNC).Then(this, [this, promise](const Task<base::Json>&) {
        if (ScriptOf(SCRIPT) == Script::FailToInitialise)
            return promise.Fail("the social network is unavailable");
        initialised = true;
        promise.Complete();
    });
    return promise.GetTask();
}

Task<AccessToken> AccountStandIns::LogIn() {
    return Map(Ask(wire::Provider::Social, ""), [this](const wire::AccountLogin& login) {
        // Stored before Map completes the caller's task, so CurrentToken already has the login
        // when the caller hears of it.
        identity.SetSocial(AccessToken{login.account.id, login.token});
        return *identity.Social();
    });
}

void AccountStandIns::LogOut() {
    if (!IsLoggedIn()) return;
    identity.SetSocial(std::nullopt);
    link.Tell(wire::op::SOCIAL_LOG_OUT);
}

Task<std::vector<std::string>> AccountStandIns::Friends() {
    return Map(link.Request(wire::op::SOCIAL_FRIENDS), [](const base::Json& answer) {
        std::vector<std::string> ids;
        for (const base::Json& entry : base::Member(answer, "data"))
            ids.push_back(base::TextMember(entry, "id"));
        base::KeepFirst(ids, MOST_FRIENDS, "friends");
        return ids;
    });
}

Task<std::string> AccountStandIns::Picture(const std::string& socialId) {
    // The result is a path built from the account's picture value, not an image: a value of 7
    // gives "UI/NewProfilePic/7".
    return Map(
        ReadAs<wire::Account>(link.Request(wire::FindAccount{socialId})),
        [](const wire::Account& account) { return fmt::format("UI/NewProfilePic/{}", account.picture); });
}

Task<AppleCredential> AccountStandIns::LogInWithNonce(const std::string& hashedNonce) {
    return Map(Ask(wire::Provider::Apple, hashedNonce), [](const wire::AccountLogin& login) {
        // The name comes with the first login only, as Apple does it. Later ones carry an empty
        // name, so the caller has to keep the first.
        return AppleCredential{login.account.id, login.token, login.isFirst ? login.account.name : ""};
    });
}

Task<wire::CredentialState> AccountStandIns::GetCredentialState(const std::string& user) {
    return ReadAs<wire::CredentialState>(link.Request(wire::AskCredentialState{user}));
}

Task<wire::AccountLogin> AccountStandIns::Ask(wire::Provider provider, const std::string& hashedNonce) {
    Cancel();
    prompt = std::make_shared<Prompt>(Prompt{provider, hashedNonce});
    // Taken before `opened` is raised, because a handler may cancel at once and leave `prompt`
    // null.
    const Task<wire::AccountLogin> login = prompt->login.GetTask();
    opened(provider);
    return login;
}

Task<std::vector<wire::Account>> AccountStandIns::ListAccounts() {
    // With no prompt open, the social accounts are listed.
    const wire::Provider provider = prompt ? prompt->provider : wire::Provider::Social;
    return ReadAs<std::vector<wire::Account>>(link.Request(wire::ListAccounts{provider}));
}

Task<> AccountStandIns::Submit(const std::string& name, const std::string& password, bool create) {
    if (!prompt) throw std::logic_error("no login is waiting for an account");
    const wire::LogIn request{prompt->provider, name, password, create, prompt->hashedNonce};
    // A refused login skips this conversion, so the prompt stays open for another try. `asked`
    // tells whether the same prompt still waits: if it was cancelled or replaced meanwhile, the
    // login is dropped, though Submit's own task still completes.
    return Map(ReadAs<wire::AccountLogin>(link.Request(request)), [this, asked = prompt](const auto& login) {
        if (prompt == asked) {
            // Cleared before the login completes, so that a continuation which opens another login
            // does not find this one and cancel it.
            prompt.reset();
            closed();
            asked->login.Complete(login);
        }
        return base::Nothing();
    });
}

void AccountStandIns::Cancel() {
    // Emptied first, so a `closed` handler that calls Cancel again finds nothing to do.
    const std::shared_ptr<Prompt> asked = std::exchange(prompt, nullptr);
    if (!asked) return;
    closed();
    asked->login.Cancel();
}

}  // namespace services
