// The scenes between scenes: a bar, a tip, and then the stadium or the menu.
// While one is showing, the player is busy to their friends exactly when the game is in front.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/records/scene_names.h"

namespace game {

class TipsManager;
struct RoomInfo;

/// The first live match of all is played in Dubai. A room that has no stadium of its own gets the first.
std::string_view StadiumFor(int roomIndex, bool isFirstLiveMatch);
/// What a live match at the stadium of `StadiumFor` calls its ground: the name of the room that stands for
/// that stadium, in capitals, whichever room the match was entered from; empty for a room the store lacks.
std::string GroundTitleFor(const std::vector<RoomInfo>& rooms, int roomIndex, bool isFirstLiveMatch);

class LoadingScreen : public Component {
protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    Bound<Slider> pbLoadingBar{"bar"};
};

/// Counts the match that is about to begin, and loads its stadium.
class AsyncSceneLoader final : public LoadingScreen {
public:
    AsyncSceneLoader();

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine LoadYourAsyncScene(std::string levelName);

    Bound<TipsManager> tips{"tip"};
};

/// Fills its bar over a fixed time, and then loads the scene it aims at: the menu, unless told otherwise.
class SceneLoader final : public LoadingScreen {
public:
    /// What the bar hands over to once it is full enough; the scene that holds the loader says.
    std::string levelName = std::string(scenes::MAIN_MENU);
    float loadingTime = 2;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
