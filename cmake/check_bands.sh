#!/usr/bin/env bash
# The bands of src/game, from the bottom. A file may include its own band and those below it, never one above.
# Prints each include line that points up a band, as the compiler prints an error, and fails if there is one.
set -u
game=$1
bands=(records player match live screens)
found=0
for ((i = 0; i < ${#bands[@]} - 1; i++)); do
    above=$(IFS='|'; echo "${bands[*]:i+1}")
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        text=${rest#*:}
        target=$(sed -E 's/.*"game\/([a-z_]+)\/.*/\1/' <<<"$text")
        echo "$file:$line: error: ${bands[i]} may not include $target, a band above it: ${text//[[:space:]]/ }" >&2
        found=1
    done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]game/($above)/" "$game/${bands[i]}" 2>/dev/null)
done
# Every file of the game lies in one of the bands.
for entry in "$game"/*; do
    name=$(basename "$entry")
    if [[ ! " ${bands[*]} " =~ " $name " ]]; then
        echo "$entry:1: error: not in a band; the bands are: ${bands[*]}" >&2
        found=1
    fi
done
exit $found
