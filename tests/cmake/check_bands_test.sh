#!/usr/bin/env bash
# Each case writes one include into a small tree shaped like src/ and expects the include check to pass or refuse
# it, with the offending file and line named.
set -u
check=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0

# A tree whose every folder is in its order, and whose includes all point down.
reset() {
    rm -rf "$tree/src"
    for folder in engine game/records game/player/economy game/player/backend game/match/play/core \
        game/match/play/batting game/match/play/sides/fielding game/match/play/innings game/match/play/nets \
        game/match/show/cameras game/match/show/hud game/live game/screens/shell game/screens/menu; do
        mkdir -p "$tree/src/$folder"
    done
    echo '#include "game/match/play/core/ball.h"' >"$tree/src/game/match/play/batting/batsman.cpp"
    echo '#include "game/match/play/innings/match.h"' >"$tree/src/game/match/show/hud/score_strip.cpp"
    echo '#include "game/records/fwd.h"' >"$tree/src/game/match/play/core/ball.h"
}

# expect pass|refuse WHERE DESCRIPTION: a refusal must name WHERE, a file and line or a misplaced folder.
expect() {
    local want=$1 where=$2 what=$3
    local errors
    errors=$(cd "$tree" && bash "$check" src 2>&1 >/dev/null)
    local rc=$?
    if [[ $want == pass && $rc -ne 0 ]]; then
        echo "FAIL: $what: refused: $errors"
        failed=1
    elif [[ $want == refuse && ($rc -eq 0 || $errors != *"src/$where"*) ]]; then
        echo "FAIL: $what: not refused at $where (exit $rc): $errors"
        failed=1
    else
        echo "ok: $what"
    fi
}

cases=(
    "pass|game/match/play/batting/batsman.cpp|#include \"game/match/play/batting/batsman.h\"|an include inside one folder"
    "pass|game/match/show/cameras/chase.cpp|#include \"game/match/play/innings/match.h\"|show listening to play"
    "pass|game/screens/menu/menu.cpp|#include \"game/match/show/hud/hud.h\"|a band above the match"
    "pass|game/screens/menu/menu.cpp|#include \"game/screens/shell/ui_manager.h\"|the menu using what every screen uses"
    "refuse|game/screens/shell/ui_manager.cpp|#include \"game/screens/menu/menu.h\"|climbing the screens' order"
    "refuse|game/match/play/innings/match.cpp|#include \"game/match/show/cameras/chase.h\"|play including show"
    "refuse|game/match/play/core/ball.cpp|#include \"game/match/play/batting/batsman.h\"|climbing play's order"
    "pass|game/match/play/innings/match_manager.cpp|#include \"game/match/play/sides/fielding/fielder.h\"|the match manager over its sides"
    "pass|game/match/play/sides/batting/batting.cpp|#include \"game/match/play/sides/fielding/fielder.h\"|the batting side over the fielding side"
    "refuse|game/match/play/sides/bowling/bowling.cpp|#include \"game/match/play/sides/batting/batting.h\"|the bowling side calling up into the batting side"
    "refuse|game/match/play/sides/fielding/fielder.cpp|#include \"game/match/play/sides/bowling/bowling.h\"|the fielding side calling up into the bowling side"
    "refuse|game/match/play/sides/field.h|#include \"game/records/fwd.h\"|a file outside the sides' folders|game/match/play/sides/field.h:1"
    "refuse|game/match/play/sides/batting/batting_controller.cpp|#include \"game/match/play/innings/match_manager.h\"|a side calling up into the match manager"
    "refuse|game/match/play/players/batsman.cpp|#include \"game/match/play/sides/batting/batting_controller.h\"|a player calling up into his side"
    "pass|game/match/play/nets/bowler.cpp|#include \"game/match/play/innings/match.h\"|the nets sharing the match's parts"
    "refuse|game/match/play/innings/match.cpp|#include \"game/match/play/nets/bowler.h\"|the match reaching into the nets"
    "refuse|game/match/show/cameras/chase.cpp|#include \"game/match/show/hud/hud.h\"|climbing show's order"
    "refuse|game/player/economy/wallet.cpp|#include \"game/match/play/core/ball.h\"|climbing the bands"
    "pass|game/player/backend/chain.cpp|#include \"game/player/economy/deck.h\"|the sign-in chain reading the state"
    "refuse|game/player/economy/deck.cpp|#include \"game/player/backend/chain.h\"|climbing the player's order"
    "refuse|game/match/play/batting/shot.cpp|#include \"../ball/ball.h\"|a relative include in the game"
    "refuse|engine/node.cpp|#include \"../game/records/fwd.h\"|a relative include in the engine"
    "refuse|game/match/play/scratch/note.h|#include \"game/records/fwd.h\"|a folder outside play's order|game/match/play/scratch:1"
    "refuse|game/match/core.h|#include \"game/records/fwd.h\"|a file outside the match's sub-bands|game/match/core.h:1"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r want file text what place <<<"$entry"
    reset
    mkdir -p "$(dirname "$tree/src/$file")"
    printf '// A line before the include.\n%s\n' "$text" >>"$tree/src/$file"
    where=${place:-$file:$(grep -c '' "$tree/src/$file")}
    expect "$want" "$where" "$what"
done
exit $failed
