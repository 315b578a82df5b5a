/*
 * Moves the real game along the roads that the tests share: through logins, menus and rooms, and
 * through whole matches. Accounts are made by playing a guest's first start, then editing its
 * record on the server and starting again on the same profile. In a match, a Batter advances its
 * game in small steps, follows the ball and presses a key shortly before the bounce. PlayUntil
 * steps several batters in turn, so that games facing each other move on together.
 */
#include "journeys/roads.h"

#include "base/strings.h"

namespace journeys {
namespace {

using namespace base;

// Half a second of play, as Step counts 70 frames to the second.
constexpr int FRAMES_PER_LOOK = 35;
constexpr float RELEASE_Z = -80;
constexpr float PITCH_HALF_WIDTH = 15;
/// How far before the bounce a key is pressed; it counts a frame later.
constexpr float PERFECT_DISTANCE = 48;
// The distance is what is left to the bounce, so the larger number means the earlier key.
constexpr float EARLY_DISTANCE = 65;
constexpr float LATE_DISTANCE = 28;

}  // namespace

void ReachHomePage(Game& game) {
    game.WaitForScene(MENU);
    game.RunUntil(
        [&] {
            // Time must pass before each look, or a button still on its way in would be missed and
            // the back key pressed too soon.
            game.Run(1);
            if (game.CanTap("home/play")) return true;
            game.CanTap("ad/leave") ? game.Tap("ad/leave") : game.PressBack();
            return false;
        },
        "the home page");
}

void StartFromTitle(Game& game) {
    game.WaitForScene(OFFLINE_TITLE, 90);
    game.Tap("title/start");
    game.WaitForScene(OFFLINE_HOME);
}

void TapOn(Game& game, std::string_view text) {
    game.TapOver(text);
    game.Run(0.5f);
}

void TapThroughKitBag(Game& game, std::string_view until) {
    game.RunUntil(
        [&] {
            if (game.CanTap("decline")) game.Tap("decline");
            if (game.CanTap(until)) return true;
            game.Do("tap 640 200");
            return false;
        },
        until);
}

std::string UserIdOnHome(Game& game) {
    return base::ReplaceAll(game.TextOf("home/userId"), "ID: ", "");
}

std::string MakeGuestWithOnlineSave(const Path& profile, const Server& server, const Career& career) {
    Game game(profile, server.GameOptions());
    game.Tap("login/guest");
    game.RunUntil(
        [&] {
            game.Do("tap 640 200");
            return FileExists(profile / "user_save.kvr");
        },
        "the first squad");
    // The id has to be read while the guest's home page is still running, since the edits below
    // address the record by it.
    const std::string userId = UserIdOnHome(game);
    game.Quit();

    Json edits = {
        {"privateData/isFtue1Complete", true},    {"privateData/isFtueComplete", true},
        {"privateData/coins", career.coins},      {"publicData/totalMatches", career.matches},
        {"onlineData/trophies", career.trophies}, {"privateData/gems", career.cash},
    };
    // Merged last, so an entry of the career's own replaces a default with the same path.
    edits.update(ParseJson(career.more).value());
    for (const auto& [path, value] : edits.items())
        server.Admin({"set", fmt::format("users3/{}/{}", userId, path), JsonText(value)});
    // With the local copies gone, the next start has to take the edited record from the server.
    RemoveFile(profile / "user_save.kvr");
    RemoveFile(profile / "preferences.json");
    return userId;
}

// The delegated argument is evaluated first, so the guest has been made and its game has quit
// before the base class starts a second game on the same profile.
Veteran::Veteran(const Path& profile, const Server& server, const Career& career, int seed)
    : Veteran(MakeGuestWithOnlineSave(profile, server, career), profile, server, seed) {}

Veteran::Veteran(std::string id, const Path& profile, const Server& server, int seed)
    : Game(profile, server.GameOptions({"--seed", std::to_string(seed)})), userId(std::move(id)) {
    Tap("body/online", 30);
    ReachHomePage(*this);
}

TwoInningsGuest::TwoInningsGuest(const Path& profile, const Server& server, const Career& career)
    : TwoInningsGuest(MakeGuestWithOnlineSave(profile, server, career), profile, server) {}

TwoInningsGuest::TwoInningsGuest(std::string id, const Path& profile, const Server& server)
    : Game(profile, server.GameOptions({"--scene", "TwoInningsMatch"})), userId(std::move(id)) {
    Tap("body/online", 30);
    WaitForScene("TwoInningsMatch");
}

int CoinsOf(Game& game) {
    // The shown total counts up or down to its new value, so it is read after that has ended.
    game.Run(TOTAL_COUNTING);
    return ParseInt(ReplaceAll(game.TextOf("topPanel/coins/amount"), ",", "")).value();
}

void OpenModes(Game& game) {
    game.Tap("home/play");
    game.Run(0.5f);
    for (const char* close : {"message/close", "socialPopUp/close"}) {
        if (!game.CanTap(close)) continue;
        game.Tap(close);
        game.Run(0.5f);
    }
}

// The kind is "public", "create", or else the id of a private room to join, which is typed in as
// it stands.
void OpenRooms(Game& game, const std::string& kind) {
    OpenModes(game);
    game.Tap("modes/online");
    game.Tap(kind == "public" ? "choice/public" : "choice/private");
    if (kind == "create") {
        game.Tap("createOrJoin/create");
    } else if (kind != "public") {
        game.Tap("createOrJoin/join");
        game.Tap("joinRoom/roomId");
        game.Do("type " + kind);
        game.Tap("joinRoom/enter");
    }
}

void PlayInShownRoom(Game& game) {
    game.Tap("room/play");
    game.Run(1);
    if (game.CanTap("message/close")) game.Tap("message/close");
    game.WaitForScene(MATCH, 90);
}

std::string HostPrivateRoom(Game& host) {
    OpenRooms(host, "create");
    host.Tap("room/play");
    host.Run(0.5f);
    if (host.Shows("Team Strength is weak")) host.Tap("message/close");
    host.WaitForText("WAITING FOR YOUR FRIEND TO CONNECT...");
    host.Run(1);
    return host.TextOf("privateRoom/roomId");
}

void MoveToNewSocialAccount(Game& game, const std::string& name) {
    game.Tap("topPanel/settings");
    game.Tap("facebookAccount/login");
    game.Tap("body/name");
    game.Do("type " + name);
    game.Tap("body/password");
    game.Do("type long-hop");
    game.Tap("create");
    ReachHomePage(game);
}

void PlayTwoInningsTurn(Game& game) {
    // Makes at most one tap or drag per call, so the caller must let the game run and call again.
    // Confirmations come first, before the pads.
    for (const char* ok :
         {"toss/heads", "toss/bat", "batsmanSelector/ok", "bowlerSelector/ok", "variations/option0"}) {
        if (game.CanTap(ok)) return game.Tap(ok);
    }
    if (game.CanTap("meterPad")) return game.Tap("meterPad");
    if (const auto pad = game.Find("pitchPad"); pad && pad->tappable) {
        // The rectangle is left, top, width and height: {100, 200, 60, 40} gives the centre 130,
        // 220, and the drag ends at 130, 230.
        const int x = pad->rect[0] + pad->rect[2] / 2, y = pad->rect[1] + pad->rect[3] / 2;
        game.Do(fmt::format("drag {} {} {} {} 1", x, y, x, y + 10));
    }
}

void Batter::Step(int frames) {
    if ((framesSinceLook += frames) >= FRAMES_PER_LOOK) {
        framesSinceLook = 0;
        if (confirmsBowler && game.CanTap("bowlerSelector/ok")) game.Tap("bowlerSelector/ok");
    }
    while (frames > 0) {
        // While the ball is being followed the game moves one frame at a time, so that the key
        // falls on the right frame; otherwise the rest of the step runs in one go.
        const int stride = Watch() ? 1 : frames;
        game.Do(fmt::format("run {}", stride / 70.0));
        frames -= stride;
    }
}

bool Batter::Watch() {
    const Json position = game.Do("ball").at("position");
    // With no ball, or one not yet released, the last flight is forgotten and the next ball may be
    // swung at.
    if (position.is_null() || position[2] < RELEASE_Z) {
        flight.clear();
        hasSwung = false;
        return false;
    }
    const Point now{position[0], position[1], position[2]};
    if (hasSwung || style == Style::Leave || std::abs(now.x) > PITCH_HALF_WIDTH) return false;
    // Sightings must advance in z. A ball that stands still would otherwise put a zero under the
    // divisions below.
    if (!flight.empty() && now.z <= flight.back().z) return false;
    flight.push_back(now);
    if (flight.size() < 3) return true;

    // Its height is a parabola in z, through the first, the middle and the latest sighting.
    const Point first = flight.front();
    // For heights 30, 28 and 24 at z 0, 10 and 20, the slopes are -0.2 and -0.4, the curve is
    // -0.01 and the slope at the ball is -0.5. The bounce is then 48 / (1.1 + 0.5) = 30 ahead:
    // near enough for a perfect swing, while a late one waits for 28.
    const Point middle = flight[flight.size() / 2];
    const float early = (middle.y - first.y) / (middle.z - first.z);
    const float recent = (now.y - middle.y) / (now.z - middle.z);
    const float curve = (recent - early) / (now.z - first.z);
    const float slope = recent + curve * (now.z - middle.z);
    const float toBounce = 2 * now.y / (std::sqrt(slope * slope - 4 * curve * now.y) - slope);
    const float wanted = style == Style::Early  ? EARLY_DISTANCE
                         : style == Style::Late ? LATE_DISTANCE
                                                : PERFECT_DISTANCE;
    // Written as a negation so that NaN, from the root of a negative number when the curve does
    // not meet the ground, also means to keep watching.
    if (!(toBounce <= wanted)) return true;

    const float pitchX = now.x + (now.x - first.x) / (now.z - first.z) * toBounce;
    // The inequality works as an exclusive or: the wrong-way style turns the chosen side round.
    game.Do((pitchX < 1) != (style == Style::WrongWay) ? "key Right" : "key Left");
    ++swings;
    hasSwung = true;
    return false;
}

// The list must not be empty, because the first batter's game keeps the time for all. The
// condition is checked after every three steps of each batter, not after each one.
void PlayUntil(std::initializer_list<Batter*> batters, const std::function<bool()>& condition,
               std::string_view what, float limitSeconds) {
    constexpr int STEPS_PER_CHECK = 3;
    Game& lead = (*batters.begin())->game;
    const double deadline = lead.Time() + limitSeconds;
    while (!condition()) {
        if (lead.Time() > deadline) lead.Fail(fmt::format("played {} s without {}", limitSeconds, what));
        for (int step = 0; step < STEPS_PER_CHECK; ++step) {
            for (Batter* batter : batters) batter->Step();
        }
    }
}

void PlayToResult(std::initializer_list<Batter*> batters) {
    PlayUntil(batters, [&] { return std::ranges::all_of(batters, &Batter::HasResult); }, "a result");
}

void PlayPublicMatch(Game& game) {
    OpenRooms(game, "public");
    game.Tap("room/play");
    // There is no wait for the match scene: the batter's steps also carry the game through the
    // search and the loading, when there is no ball to watch.
    Batter batter(game);
    PlayToResult({&batter});
}

}  // namespace journeys
