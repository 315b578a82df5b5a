#!/usr/bin/env bash
# Every object of a band of the game compiles with include roots that reach no band above it: through none of
# them does a header of a higher band exist. Reads the build's compile_commands.json.
set -u
commands=$1
src=$(realpath "$2")
failed=0
bands=(records player match/play match/show live screens)

if [[ ! -f $commands ]]; then
    echo "FAIL: no $commands: configure with a preset, which exports the compile commands"
    exit 1
fi

checked=0
while IFS=$'\t' read -r file command; do
    here=${file#"$src/game/"}
    [[ $here == "$file" ]] && continue
    mine=-1
    for ((i = 0; i < ${#bands[@]}; i++)); do
        [[ $here == "${bands[i]}"/* ]] && mine=$i
    done
    ((mine >= 0)) || continue
    checked=$((checked + 1))
    for flag in $command; do
        [[ $flag == -I* ]] || continue
        root=${flag#-I}
        for ((i = mine + 1; i < ${#bands[@]}; i++)); do
            if [[ -e $root/game/${bands[i]} ]]; then
                echo "FAIL: $file (${bands[mine]}) includes through $root, which reaches game/${bands[i]}"
                failed=1
            fi
        done
    done
done < <(awk '
    /^ *"command": / { command = $0; sub(/^ *"command": "/, "", command); sub(/",$/, "", command) }
    /^ *"file": / { file = $0; sub(/^ *"file": "/, "", file); sub(/",?$/, "", file); print file "\t" command }
' "$commands")

if ((checked == 0)); then
    echo "FAIL: no object of the game's bands in $commands"
    exit 1
fi
((failed)) || echo "ok: $checked objects of the game's bands see no band above their own"
exit $failed
