/*
 * Puts game devices and bare sockets in front of a running test server and checks who may sign in,
 * what a session, token or ban allows, and what bad input costs its sender. Devices go through the
 * game's own services and keep their identity in a profile folder; bare sockets send what those
 * services would not. A raw exchange has to alternate Serve with Poll, since neither end moves
 * without its turn, and the loops limit their turns so that a missing answer fails instead of
 * hanging. Admin plays the operator against that same server.
 */
#include "base/crypto.h"
#include "base/strings.h"
#include "services/online/identity.h"
#include "support/bare_client.h"
#include "support/test_server.h"
#include "wire/socket.h"

namespace {

using base::Json;
using support::Device;
using Auth = support::ServerTest;

TEST_F(Auth, ADeviceIsAlwaysTheSameGuestAndStaysSignedIn) {
    Device& device = NewGuest();
    const std::string uid = device.Uid();
    EXPECT_EQ(uid.size(), 28u);
    // Nobody signs in again after this launch, so the read succeeds only if the session outlived
    // the restart.
    EXPECT_TRUE(Succeeds(Launch(device).Backend().Read("users3/" + uid)));

    device.Backend().SignOut();
    EXPECT_FALSE(Succeeds(device.Backend().Read("users3/" + uid)));
    // Signing out outlives a restart too. The next guest sign-in must still lead back to the old
    // uid, because that hangs on the device and not on the session.
    EXPECT_FALSE(Launch(device).Backend().CurrentUser());
    EXPECT_EQ(SignInAsGuest(device).Uid(), uid);
    EXPECT_NE(NewGuest().Uid(), uid);
}

TEST_F(Auth, KnowingADeviceIdIsNotEnoughToBecomeItsGuest) {
    const std::string deviceId = NewGuest().Backend().DeviceId();
    EXPECT_FALSE(Succeeds(NewDevice().Backend().Call("createToken", {{"text", deviceId}})));

    // The profile is written before the first launch, so the game starts with the right id and a
    // made-up secret.
    Device& thief = devices.emplace_back();
    base::WriteFile(thief.profile / "identity.json",
                    Json{{"deviceId", deviceId}, {"secret", "guess"}}.dump());
    // Without this check, a game that ignored the planted file and made its own id would be
    // refused below for the wrong reason.
    ASSERT_EQ(Launch(thief).Backend().DeviceId(), deviceId);
    EXPECT_FALSE(Succeeds(thief.Backend().Call("createToken", {{"text", deviceId}})));
}

TEST_F(Auth, ASessionResumesOnlyOnTheDeviceThatOpenedIt) {
    Device& owner = NewGuest();
    const std::string uid = owner.Uid();
    const std::string token = owner.Backend().CurrentUser()->session;
    // What the game showed this server, as the test's devices reach it.
    const services::Identity identity(owner.profile.GetPath(), "embedded");
    const std::string ownerDevice = identity.DeviceId();
    const std::string ownerSecret = identity.DeviceSecret();
    const std::string otherSecret(40, 'x');

    // Greets as the given device, then tries the token every way a game could.
    const auto attempt = [&](const std::string& deviceId, const std::string& secret) {
        // A new connection for each attempt, so that nothing one greeting achieved can help the
        // next.
        wire::Socket socket(address);
        int64_t lastId = 0;
        const auto ask = [&](std::string_view op, Json body) {
            socket.Send(wire::Encode({++lastId, std::string(op), std::move(body)}));
            // Frames with another id are passed over. Once the server has closed the socket, this
            // and any later question yield "no answer", which counts as a refusal below.
            for (int turn = 0; turn < 100'000 && socket.GetState() != wire::Socket::State::Closed; ++turn) {
                server->Serve();
                for (const std::string& text : socket.Poll()) {
                    const wire::Frame frame = wire::Decode(text).value();
                    if (frame.id == lastId) return frame;
                }
            }
            return wire::Frame{.error = "no answer"};
        };
        // The token is tried three ways: inside the greeting, as a sign-in of its own, and by
        // writing to the owner's record, which shows whether the connection really acts as that
        // user.
        const wire::Frame welcome = ask(wire::Hello::OP, base::ToJson(wire::Hello{deviceId, secret, token}));
        const bool greeted = base::Member(welcome.body, "signedIn") == true;
        const wire::Frame resumed =
            ask(wire::SignIn::OP, base::ToJson(wire::SignIn{wire::SignInKind::Resume, token}));
        const wire::Frame wrote = ask("db.write", {{"path", "users3/" + uid}, {"value", {{"coins", 5}}}});
        return std::tuple{greeted, resumed.error.empty(), wrote.error.empty()};
    };
    EXPECT_EQ(attempt("another-device-of-the-thief", otherSecret), std::tuple(false, false, false));
    EXPECT_EQ(attempt(ownerDevice, otherSecret), std::tuple(false, false, false));
    // The rightful device comes last: its success shows that the token was good all along, so the
    // two refusals before it were due to the id and the secret.
    EXPECT_EQ(attempt(ownerDevice, ownerSecret), std::tuple(true, true, true));
}

TEST_F(Auth, ACustomTokenWorksOnceAndBriefly) {
    services::Backend& backend = NewDevice().Backend();
    const auto newToken = [&] {
        return base::TextMember(Result(backend.Call("createToken", {{"text", backend.DeviceId()}})), "token");
    };
    // This token is never spent, so only its age can explain the refusal after the step.
    const std::string stale = newToken();
    Step(1, 120);
    EXPECT_FALSE(Succeeds(backend.SignInWithCustomToken(stale)));
    const std::string fresh = newToken();
    EXPECT_TRUE(Succeeds(backend.SignInWithCustomToken(fresh)));
    EXPECT_FALSE(Succeeds(backend.SignInWithCustomToken(fresh)));
    // The refused second use must not throw out the user whom the first use signed in.
    EXPECT_TRUE(backend.CurrentUser());
}

TEST_F(Auth, BansStopCallsButLetTheGameReadItsWayToThePanel) {
    Device& user = NewGuest();
    Device& device = NewDevice();
    // A running server knows the user for unbanned already, and must hear the operator.
    EXPECT_TRUE(Succeeds(user.Backend().Write("tournaments/test", 1)));
    // One ban names a user and the other a device. The device has no user yet, so its ban has to
    // bite when it asks for a token.
    Admin({"ban", user.Uid()});
    Admin({"ban", device.Backend().DeviceId()});
    EXPECT_FALSE(Succeeds(device.Backend().Call("createToken", {{"text", device.Backend().DeviceId()}})));
    EXPECT_FALSE(Succeeds(user.Backend().Write("tournaments/test", 1)));
    EXPECT_TRUE(Succeeds(user.Backend().Read("StoreData")));
    // The entry is filed under the uid here, although the path speaks of devices; a banned device
    // is looked up by its device id in the same place.
    EXPECT_EQ(Result(user.Backend().Read("bannedDevices/" + user.Uid())), "yes");
    EXPECT_FALSE(Succeeds(user.Backend().Call("serverLog", {{"msg", "banned"}})));
    Admin({"unban", user.Uid()});
    EXPECT_TRUE(Succeeds(user.Backend().Write("tournaments/test", 1)));
    EXPECT_TRUE(Succeeds(user.Backend().Call("serverLog", {{"msg", "unbanned"}})));
    EXPECT_NE(Admin({"logs"}).find("unbanned"), std::string::npos);
    // The quotes matter: "unbanned" contains the letters of "banned", so a bare search would find
    // the entry that is meant to be there.
    EXPECT_EQ(Admin({"logs"}).find("\"banned\""), std::string::npos);
}

TEST_F(Auth, ABannedDeviceIsRefusedLikeABannedUserOnEveryRoute) {
    std::string claimedBy;
    // The handler notes its caller, so the test can tell a claim that never reached it from one
    // that ran and merely reported failure.
    server->GetHub().OnForm("claim", [&](const std::string& uid, const wire::Form&) { claimedBy = uid; });
    Device& player = NewGuest();
    const std::string save = "users3/" + player.Uid();
    ASSERT_TRUE(Succeeds(player.Backend().Write(save, Json{{"coins", 5}})));
    Admin({"ban", player.Backend().DeviceId()});
    // Only the device is banned, never the uid, so each refusal here depends on the server tying
    // the connection to its device. The backend is asked for inside the lambda because the device
    // is launched again between the two calls.
    const auto isRefused = [&](const char* when) {
        services::Backend& backend = player.Backend();
        EXPECT_TRUE(Succeeds(backend.Read("bannedDevices/" + backend.DeviceId()))) << when;
        EXPECT_FALSE(Succeeds(backend.Write(save, Json{{"coins", 999}}))) << when;
        EXPECT_FALSE(Succeeds(backend.Write("tournaments/test", 1))) << when;
        EXPECT_FALSE(Succeeds(backend.Call("inboxsystem-fetchInboxData", {{"userId", player.Uid()}})))
            << when;
        EXPECT_FALSE(Succeeds(backend.PostForm("claim", {}))) << when;
        EXPECT_FALSE(Succeeds(backend.Call("serverLog", {{"msg", when}}))) << when;
    };
    isRefused("while it stays connected");
    // The game resumes its sign-in as it greets the server.
    Launch(player);
    isRefused("once it has come back");
    EXPECT_EQ(claimedBy, "");
    // Reading is still allowed, and the 5 coins show that neither attempt to write 999 left a
    // trace.
    EXPECT_EQ(Result(player.Backend().Read(save)), (Json{{"coins", 5}}));
    // The game signs out before it sends its log, and the device is still known then.
    player.Backend().SignOut();
    EXPECT_FALSE(Succeeds(player.Backend().Call("serverLog", {{"msg", "signed out"}})));
    // Empty after three refused calls: two while signed in and one after signing out.
    EXPECT_EQ(Admin({"logs"}), "");
}

TEST_F(Auth, AnAccountBelongsToWhoeverHoldsItsPassword) {
    Device& first = NewSocialUser("Asha");
    Device& second = NewDevice();
    services::AccountPrompt& prompt = second.services->GetAccountPrompt();
    const auto login = second.Social().LogIn();
    EXPECT_FALSE(Succeeds(prompt.Submit("Asha", "wrong-one", false)));
    // The last argument asks for a new account. The password is right, but the name counts as
    // taken despite its spaces and small letters.
    EXPECT_FALSE(Succeeds(prompt.Submit(" asha ", PASSWORD, true)));
    // Failed submissions leave the login waiting for another try; only Cancel ends it.
    EXPECT_FALSE(login.IsDone());
    prompt.Cancel();
    EXPECT_TRUE(login.IsCancelled());

    EXPECT_EQ(NewSocialUser("Asha", false).Uid(), first.Uid());
    EXPECT_EQ(Result(NewSocialUser("Bela").Social().Friends()), std::vector{first.SocialId()});

    // All files of the data folder are joined into one text, so the search does not depend on
    // which file holds accounts or sessions.
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(data.GetPath()))
        stored += *base::ReadFile(file);
    for (const std::string& secret : {std::string(PASSWORD), first.Backend().CurrentUser()->session,
                                      first.Social().CurrentToken()->token}) {
        EXPECT_FALSE(base::Contains(stored, secret));
    }
}

TEST_F(Auth, OnlyTheAccountItselfCanLogItsOtherDeviceOut) {
    Device& old = NewSocialUser("Asha");
    std::vector<services::PushMessage> pushes;
    old.Backend().pushReceived.Add(&old, [&](const services::PushMessage& push) { pushes.push_back(push); });
    const Json payload = {{"text", old.Backend().PushToken()}, {"fbId", old.SocialId()}};

    EXPECT_FALSE(Succeeds(NewSocialUser("Bela").Backend().Call("facebookLogout", payload)));
    // The same account on another device may do what Bela could not with the very same payload.
    EXPECT_TRUE(Succeeds(NewSocialUser("Asha", false).Backend().Call("facebookLogout", payload)));
    Step();
    const services::PushMessage expected = {{"msgType", "facebook-logout"}, {"fbId", old.SocialId()}};
    // Exactly one push is expected, so the refused call must not have sent any.
    EXPECT_EQ(pushes, std::vector{expected});
}

TEST_F(Auth, AnAppleTokenNeedsItsNonceAndTheNameComesOnce) {
    Device& device = NewDevice();
    services::AppleSignIn& apple = device.services->GetAppleSignIn();
    // The login stays open until the prompt is answered, so Submit has to come between asking for
    // the credential and waiting for its result.
    const auto logIn = [&](bool create) {
        const auto credential = apple.LogInWithNonce(base::ToHex(base::Sha256("nonce")));
        device.services->GetAccountPrompt().Submit("Asha", PASSWORD, create);
        return Result(credential);
    };
    const services::AppleCredential first = logIn(true);
    EXPECT_EQ(first.fullName, "Asha");
    // The credential was requested with the SHA-256 of "nonce", while signing in takes the plain
    // text. "other" hashes to something else, so the token does not fit it.
    EXPECT_FALSE(Succeeds(device.Backend().SignInWithApple(first.identityToken, "other")));
    const services::AppleCredential second = logIn(false);
    EXPECT_EQ(second.fullName, "");
    EXPECT_TRUE(Succeeds(device.Backend().SignInWithApple(second.identityToken, "nonce")));

    Admin({"revoke-apple", "Asha"});
    EXPECT_EQ(Result(apple.GetCredentialState(first.user)), wire::CredentialState::Revoked);
}

TEST_F(Auth, AFormPostKnowsItsUserAndReportsARefusal) {
    std::string heard;
    server->GetHub().OnForm("claim", [&](const std::string& uid, const wire::Form& form) {
        // Only the first claim is accepted. Had the post without a user got this far, the player's
        // own claim below would be refused.
        server::Require(heard.empty(), "claimed already");
        heard = uid + form.at("score");
    });
    EXPECT_FALSE(Succeeds(NewDevice().Backend().PostForm("claim", {{"score", "1"}})));
    Device& player = NewGuest();
    // The slash checks that a value comes through the form's encoding unchanged.
    EXPECT_TRUE(Succeeds(player.Backend().PostForm("claim", {{"score", "99/9"}})));
    EXPECT_EQ(heard, player.Uid() + "99/9");
    // Too long to take, and told so rather than hung up on; an ordinary form still goes through after it.
    const auto tooLong = player.Backend().PostForm("claim", {{"score", std::string(20'000, '9')}});
    EXPECT_FALSE(Succeeds(tooLong));
    EXPECT_EQ(tooLong.Error(), "HTTP 413");
    EXPECT_FALSE(Succeeds(player.Backend().PostForm("claim", {})));

    EXPECT_EQ(Result(player.Backend().Fetch(wire::COUNTRY_PATH)), R"({"countryCode":"IN"})");
    EXPECT_FALSE(Succeeds(player.Backend().Fetch("file:///etc/passwd")));
}

TEST_F(Auth, AConnectionThatNeverSaysHelloIsClosedOnceItsTimeToGreetIsOver) {
    const auto serve = [this] { server->Serve(); };
    support::BareClient greeted(address, "greeted", serve);
    wire::Socket silent(address);
    // Greeted but refused: the time to greet is no longer than for one that said nothing.
    wire::Socket refused(address);
    refused.Send(
        wire::Encode({1, std::string(wire::Hello::OP), base::ToJson(wire::Hello{"bad id!", "short"})}));
    // Late is not among these sockets, as it does not exist yet, so the loops below poll it
    // themselves.
    const auto turns = [&](int count) {
        for (int turn = 0; turn < count; ++turn) {
            serve();
            for (wire::Socket* socket : {&silent, &refused}) socket->Poll();
            greeted.Receive();
        }
    };
    const auto isOpen = [](const wire::Socket& socket) {
        return socket.GetState() == wire::Socket::State::Open;
    };
    for (int turn = 0; turn < 100'000 && !(isOpen(silent) && isOpen(refused)); ++turn) turns(1);
    ASSERT_TRUE(isOpen(silent) && isOpen(refused));
    // Some more turns let the bad greeting arrive and be answered before the clock moves.
    turns(20);

    const double toGreet = server->GetHub().settings.secondsToGreet;
    // If the limit were 10 seconds, silent and refused would be 9 seconds old here and still open,
    // and late would connect now. One more second brings those two to 10 and leaves late at 1, so
    // only they are closed.
    clock.Advance(toGreet - 1);
    wire::Socket late(address);
    for (int turn = 0; turn < 100'000 && !isOpen(late); ++turn) turns(1), late.Poll();
    turns(20);
    EXPECT_TRUE(isOpen(silent) && isOpen(refused));

    clock.Advance(1);
    for (int turn = 0; turn < 100'000 && (isOpen(silent) || isOpen(refused)); ++turn) turns(1), late.Poll();
    EXPECT_FALSE(isOpen(silent));
    EXPECT_FALSE(isOpen(refused));
    EXPECT_TRUE(isOpen(late));
    EXPECT_TRUE(greeted.Ask(wire::op::SYNC).has_value());
}

TEST_F(Auth, HostileInputCostsItsSenderTheConnectionAndNobodyElseAnything) {
    Device& bystander = NewGuest();
    std::string wide = "{";
    // Each member ends in a comma, so the list only becomes valid JSON with the "op" member added
    // below: 50,001 members in one object.
    for (int key = 0; key < 50'000; ++key) wide += fmt::format("\"{}\":0,", key);
    // The number says how often a message is sent. The last one is well formed, and only its 5000
    // repeats in a row make it too much.
    const std::pair<std::string, int> attacks[] = {
        {"not json", 1},
        {"[1]", 1},
        {std::string(100'000, '['), 1},
        {wide + R"("op":"sync"})", 1},
        {Json{{"op", "serverLog"}, {"body", std::string(2'000'000, 'x')}}.dump(), 1},
        {R"({"op":"getServerTime"})", 5000},
    };
    for (const auto& [message, times] : attacks) {
        wire::Socket socket(address);
        for (int i = 0; i < times; ++i) socket.Send(message);
        for (int turn = 0; turn < 100'000 && socket.GetState() != wire::Socket::State::Closed; ++turn) {
            socket.Poll();
            server->Serve();
        }
        EXPECT_EQ(socket.GetState(), wire::Socket::State::Closed) << message.substr(0, 30);
        EXPECT_TRUE(Succeeds(bystander.Backend().Read("StoreData")));
    }

    // Bodies of the wrong shape, to everything that the server answers.
    for (const auto& [op, request] : server->GetHub().requests) {
        for (const Json& body :
             {Json(), Json(7), Json::array({1}), Json{{"path", 1}, {"kind", 9}, {"userId", {}}}}) {
            // A new guest for each body, so that one call cannot spoil the next. It is dropped
            // again below, which keeps the number of connected devices from growing.
            const auto answer = NewGuest().Backend().Call(op, body);
            // Called only to see the answer through. Whether the operation accepts the body is
            // left open; it just must not end in an internal error.
            Succeeds(answer);
            EXPECT_NE(answer.Error(), "internal error") << op;
            devices.pop_back();
        }
    }
}

}  // namespace
