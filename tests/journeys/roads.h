// The stretches of the game that many journeys travel: making a player, getting home, and batting.
#pragma once

#include "journeys/game.h"

namespace journeys {

constexpr std::string_view MENU = "SceneMainMenu";
constexpr std::string_view MATCHMAKING = "SceneTeamSel_MP_ScoreMode";
constexpr std::string_view MATCH = "GameScene";
constexpr std::string_view OFFLINE_TITLE = "SceneTitle";
constexpr std::string_view OFFLINE_HOME = "SceneHome";

/// Backs out of whatever greets the player on the way in.
void ReachHomePage(Game& game);
/// From the offline title, through its start, to the offline home.
void StartFromTitle(Game& game);
/// A tap on whatever shows this text: a cell's name lies on its button.
void TapOn(Game& game, std::string_view text);

/// Takes every card out of the bag that is being opened, until that widget takes a tap.
void TapThroughKitBag(Game& game, std::string_view until);

/// What the operator writes into a new guest's online save, in place of playing that far.
struct Career {
    int matches = 3;
    int coins = 5000;
    int trophies = 0;
    int cash = 0;
    /// Anything else, as JSON whose names are paths in the save.
    std::string_view more = "{}";
};

/// The backend's id of the player, as the home names it.
std::string UserIdOnHome(Game& game);
/// Leaves a profile whose next start offers that online save. Gives the user's id.
std::string MakeGuestWithOnlineSave(const Path& profile, const Server& server, const Career& career = {});

/// Such a guest with his first squad, at the door of the two-innings match: the developer's scene.
class TwoInningsGuest : public Game {
public:
    TwoInningsGuest(const Path& profile, const Server& server, const Career& career = {});

    std::string userId;

private:
    TwoInningsGuest(std::string userId, const Path& profile, const Server& server);
};

/// A game at the home page of such a guest.
class Veteran : public Game {
public:
    Veteran(const Path& profile, const Server& server, const Career& career = {}, int seed = 1);

    std::string userId;

private:
    Veteran(std::string userId, const Path& profile, const Server& server, int seed);
};

/// The top bar counts to a new total in this time.
constexpr float TOTAL_COUNTING = 0.7f;
/// Once its count has come to rest.
int CoinsOf(Game& game);

/// From the home page.
void OpenModes(Game& game);
/// From the home page to the row of stadiums. `kind` is "public", "create", or a private room's id to join.
void OpenRooms(Game& game, const std::string& kind);
/// Plays in the room on show, past a word about his eleven if one comes, and waits for the match.
void PlayInShownRoom(Game& game);
/// Leaves the host waiting, and gives the room's id.
std::string HostPrivateRoom(Game& host);
/// From the home page and back to it.
void MoveToNewSocialAccount(Game& game, const std::string& name);

/// In a two-innings match: confirms the selections, leaves every ball as the batting side and bowls where the
/// marker stands, whichever of them is due.
void PlayTwoInningsTurn(Game& game);

/// Plays a match by eye, as a player does: it watches the ball, works out where it will pitch, and presses an
/// arrow key.
class Batter {
public:
    enum class Style { Perfect, Early, Late, WrongWay, Leave };

    explicit Batter(Game& game, Style style = Style::Perfect) : game(game), style(style) {}

    /// That many frames of its own game, whether or not that has a partner.
    void Step(int frames = 7);
    int Swings() const { return swings; }
    bool HasResult() { return game.Find("result/overs").has_value(); }

    Game& game;
    Style style;
    /// Otherwise the bowler screen's countdown does.
    bool confirmsBowler = true;

private:
    struct Point {
        float x, y, z;
    };

    /// Whether a delivery is on its way.
    bool Watch();

    std::vector<Point> flight;
    bool hasSwung = false;
    int framesSinceLook = 0;
    int swings = 0;
};

/// Steps them in turn.
void PlayUntil(std::initializer_list<Batter*> batters, const std::function<bool()>& condition,
               std::string_view what, float limitSeconds = 600);
void PlayToResult(std::initializer_list<Batter*> batters);
/// From the home page, one public match batted perfectly, as far as its result.
void PlayPublicMatch(Game& game);

}  // namespace journeys
