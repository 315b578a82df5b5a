#!/usr/bin/env bash
# The include rules of src/, checked before any layer builds. Prints each offending include line as the compiler
# prints an error, and fails if there is one.
#   - No include climbs with "..": a header is named from its layer's root, so the library walls see it.
#   - The bands of the game stand in one order, from the bottom, and a file may include its own band and those
#     below it, never one above. The match is two sub-bands, play below show, and inside each of them the folders
#     stand in an order of their own, checked in the same way; so do the three sides inside play, and the folders of
#     the player's band and of the screens.
# Inside one folder of an order, and in the folders below it, any direction goes.
set -u
src=${1:-src}
found=0

# A folder and its order, from the bottom. An order is checked once one of its folders exists.
orders=(
    "game:records player match live screens"
    "game/player:economy data platform backend social store online"
    "game/screens:shell setup economy backend platform online social store home offline menu"
    "game/match:play show"
    "game/match/play:core figures scoring batting fielding bowling duel officials players crease sides controls innings nets"
    "game/match/play/sides:fielding bowling batting"
    "game/match/show:core audio marks cameras hud ambience cutscenes replays views duel nets stages scene"
)

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

while IFS= read -r hit; do
    echo "$hit: error: an include may not climb with \"..\"; name the header from its layer's root" >&2
    found=1
done < <(grep -rnE --include='*.h' --include='*.cpp' "$include\"([^\"]*/)?\.\./" "$src" | cut -d: -f1,2)

for entry in "${orders[@]}"; do
    folder=${entry%%:*}
    read -r -a steps <<<"${entry#*:}"
    present=0
    for step in "${steps[@]}"; do [[ -d "$src/$folder/$step" ]] && present=1; done
    ((present)) || continue
    for ((i = 0; i < ${#steps[@]} - 1; i++)); do
        above=$(IFS='|'; echo "${steps[*]:i+1}")
        while IFS= read -r hit; do
            file=${hit%%:*}
            rest=${hit#*:}
            line=${rest%%:*}
            text=${rest#*:}
            target=$(sed -E "s|.*\"$folder/([a-z_]+)/.*|\1|" <<<"$text")
            echo "$file:$line: error: $folder/${steps[i]} may not include $folder/$target, which stands above it:" \
                "${text//[[:space:]]/ }" >&2
            found=1
        done < <(grep -rnE "$include[\"<]$folder/($above)/" "$src/$folder/${steps[i]}" 2>/dev/null)
    done
    # Every file lies in one of the order's folders.
    for path in "$src/$folder"/*; do
        [[ -e "$path" ]] || continue
        name=$(basename "$path")
        if [[ ! " ${steps[*]} " =~ " $name " ]]; then
            echo "$path:1: error: not in a folder of $folder's order: ${steps[*]}" >&2
            found=1
        fi
    done
done
exit $found
