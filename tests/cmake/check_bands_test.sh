#!/usr/bin/env bash
# Each case writes one include into a small tree shaped like src/ and tests/ and expects the include check to pass
# or refuse it, with the offending file and line named.
set -u
check=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0

# A tree whose every folder is in its order, and whose includes all point down.
reset() {
    rm -rf "$tree/src" "$tree/tests"
    for folder in engine game/records game/player/economy game/player/backend game/match/play/core \
        game/match/play/batting game/match/play/sides/fielding game/match/play/innings game/match/play/nets \
        game/match/show/cameras game/match/show/hud game/live game/screens/shell game/screens/menu; do
        mkdir -p "$tree/src/$folder"
    done
    mkdir -p "$tree/tests/support" "$tree/tests/game/match/play/batting" "$tree/tests/game/match/show/hud"
    echo '#include "game/match/play/core/ball.h"' >"$tree/src/game/match/play/batting/batsman.cpp"
    echo '#include "game/match/play/innings/match.h"' >"$tree/src/game/match/show/hud/score_strip.cpp"
    echo '#include "game/records/fwd.h"' >"$tree/src/game/match/play/core/ball.h"
}

# expect pass|refuse WHERE DESCRIPTION: a refusal must name WHERE, a file and line or a misplaced folder, from the
# tree's root.
expect() {
    local want=$1 where=$2 what=$3
    local errors
    errors=$(cd "$tree" && bash "$check" src tests 2>&1 >/dev/null)
    local rc=$?
    if [[ $want == pass && $rc -ne 0 ]]; then
        echo "FAIL: $what: refused: $errors"
        failed=1
    elif [[ $want == refuse && ($rc -eq 0 || $errors != *"$where"*) ]]; then
        echo "FAIL: $what: not refused at $where (exit $rc): $errors"
        failed=1
    else
        echo "ok: $what"
    fi
}

cases=(
    "pass|src/game/match/play/batting/batsman.cpp|#include \"game/match/play/batting/batsman.h\"|an include inside one folder"
    "pass|src/game/match/show/cameras/chase.cpp|#include \"game/match/play/innings/match.h\"|show listening to play"
    "pass|src/game/screens/menu/menu.cpp|#include \"game/match/show/hud/hud.h\"|a band above the match"
    "pass|src/game/screens/menu/menu.cpp|#include \"game/screens/shell/ui_manager.h\"|the menu using what every screen uses"
    "refuse|src/game/screens/shell/ui_manager.cpp|#include \"game/screens/menu/menu.h\"|climbing the screens' order"
    "refuse|src/game/match/play/innings/match.cpp|#include \"game/match/show/cameras/chase.h\"|play including show"
    "refuse|src/game/match/play/core/ball.cpp|#include \"game/match/play/batting/batsman.h\"|climbing play's order"
    "pass|src/game/match/play/innings/match_manager.cpp|#include \"game/match/play/sides/fielding/fielder.h\"|the match manager over its sides"
    "pass|src/game/match/play/sides/batting/batting.cpp|#include \"game/match/play/sides/fielding/fielder.h\"|the batting side over the fielding side"
    "refuse|src/game/match/play/sides/bowling/bowling.cpp|#include \"game/match/play/sides/batting/batting.h\"|the bowling side calling up into the batting side"
    "refuse|src/game/match/play/sides/fielding/fielder.cpp|#include \"game/match/play/sides/bowling/bowling.h\"|the fielding side calling up into the bowling side"
    "refuse|src/game/match/play/sides/field.h|#include \"game/records/fwd.h\"|a file outside the sides' folders|src/game/match/play/sides/field.h:1"
    "refuse|src/game/match/play/sides/batting/batting_controller.cpp|#include \"game/match/play/innings/match_manager.h\"|a side calling up into the match manager"
    "refuse|src/game/match/play/players/batsman.cpp|#include \"game/match/play/sides/batting/batting_controller.h\"|a player calling up into his side"
    "pass|src/game/match/play/nets/bowler.cpp|#include \"game/match/play/innings/match.h\"|the nets sharing the match's parts"
    "refuse|src/game/match/play/innings/match.cpp|#include \"game/match/play/nets/bowler.h\"|the match reaching into the nets"
    "refuse|src/game/match/show/cameras/chase.cpp|#include \"game/match/show/hud/hud.h\"|climbing show's order"
    "refuse|src/game/player/economy/wallet.cpp|#include \"game/match/play/core/ball.h\"|climbing the bands"
    "pass|src/game/player/backend/chain.cpp|#include \"game/player/economy/deck.h\"|the sign-in chain reading the state"
    "refuse|src/game/player/economy/deck.cpp|#include \"game/player/backend/chain.h\"|climbing the player's order"
    "refuse|src/game/match/play/batting/shot.cpp|#include \"../ball/ball.h\"|a relative include in the game"
    "refuse|src/engine/node.cpp|#include \"../game/records/fwd.h\"|a relative include in the engine"
    "refuse|src/game/match/play/scratch/note.h|#include \"game/records/fwd.h\"|a folder outside play's order|src/game/match/play/scratch:1"
    "refuse|src/game/match/core.h|#include \"game/records/fwd.h\"|a file outside the match's sub-bands|src/game/match/core.h:1"
    "refuse|src/game/match/play/innings/match.cpp|#include \"game//match/show/cameras/chase.h\"|play including show by a doubled slash"
    "refuse|src/game/match/play/innings/match.cpp|#include \"game/match/./show/cameras/chase.h\"|play including show through a \"./\" step"
    "refuse|src/game/match/play/innings/match.cpp|#include \"./game/match/show/cameras/chase.h\"|play including show from \"./\""
    "refuse|src/game/match/play/innings/match.cpp|/* the chase */ #include \"game/match/show/cameras/chase.h\"|play including show behind a comment"
    "refuse|src/game/match/play/innings/match.cpp|# /* the chase */ include \"game/match/show/cameras/chase.h\"|play including show with a comment inside the directive"
    "refuse|src/game/match/play/innings/match.cpp|/* the chase,\n   for now */ #include \"game/match/show/cameras/chase.h\"|play including show behind a comment opened a line before"
    "refuse|src/game/match/play/innings/match.cpp|#include \\\\\n\"game/match/show/cameras/chase.h\"|play including show on a joined line|src/game/match/play/innings/match.cpp:2"
    "refuse|src/game/match/play/innings/match.cpp|const char* opener = \"/*\";\n#include \"game/match/show/cameras/chase.h\"|play including show after a string that looks like a comment"
    "pass|src/game/match/play/innings/match.cpp|// #include \"game/match/show/cameras/chase.h\"|an include commented out"
    "pass|src/game/match/play/innings/match.cpp|/*\n#include \"game/match/show/cameras/chase.h\"\n*/|an include inside a comment"
    "refuse|tests/game/match/play/batting/shot_test.cpp|#include \"game/match/show/hud/hud.h\"|a test of play including show"
    "refuse|tests/game/match/play/batting/shot_test.cpp|#include \"game/match/play/innings/match.h\"|a test climbing play's order"
    "pass|tests/game/match/play/batting/shot_test.cpp|#include \"support/engine_test.h\"|a test using the test support"
    "pass|tests/game/match/show/hud/hud_test.cpp|#include \"game/match/play/innings/match.h\"|a test of show using play"
    "refuse|tests/support/fixture.h|#include \"../../src/game/records/fwd.h\"|a relative include in the test support"
    "refuse|tests/game/scratch/note_test.cpp|#include \"game/records/fwd.h\"|a test outside the bands' folders|tests/game/scratch:1"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r want file text what place <<<"$entry"
    reset
    mkdir -p "$(dirname "$tree/$file")"
    printf '// A line before the include.\n%b\n' "$text" >>"$tree/$file"
    where=${place:-$file:$(grep -c '' "$tree/$file")}
    expect "$want" "$where" "$what"
done
exit $failed
