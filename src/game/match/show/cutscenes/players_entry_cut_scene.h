// The sides walking out before an innings: the fielders first, then the openers, each introduced by a card.
// A tap cuts either walk short.
#pragma once

#include <functional>

#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/cutscenes/batsman_card.h"

namespace game {

struct Player;

class PlayersEntryCutScene final : public Component {
public:
    using PLAYERS_ENTRY_FINISH_CALLBACK = std::function<void()>;

    static constexpr float FIELDING_TEAM_ENTRY_TIME = 5;
    static constexpr float NON_STRIKER_SHOW_TIME = 5;
    static constexpr float STRIKER_SHOW_TIME = 5;
    static constexpr float RETIRE_BATSMAN_ENTRY = 6;

    void StartFieldersEntryScene(PLAYERS_ENTRY_FINISH_CALLBACK callback);
    void StartBatsmenEntryScene(const Player& striker, const Player& nonStriker,
                                const std::string& flagSprite, PLAYERS_ENTRY_FINISH_CALLBACK callback);

private:
    Routine FieldersEntry(PLAYERS_ENTRY_FINISH_CALLBACK callback);
    Routine OpeningEntry(Player striker, Player nonStriker, std::string flagSprite,
                         PLAYERS_ENTRY_FINISH_CALLBACK callback);
    Routine FarewellEntry(Player striker, Player nonStriker, PLAYERS_ENTRY_FINISH_CALLBACK callback);
    void ShowCard(const Player& batsman);

    const MatchShow& scene = CurrentShow();
    BatsmanCard card;
    RoutineHandle fieldersEntry;
    RoutineHandle batsmenEntry;
};

}  // namespace game
