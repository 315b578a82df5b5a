#!/usr/bin/env bash
# The include rules of src/ and tests/, checked before any layer builds. Prints each offending include line as the
# compiler prints an error, and fails if there is one.
#   - No include climbs with "..": a header is named from its layer's root, so the library walls see it.
#   - The bands of the game stand in one order, from the bottom, and a file may include its own band and those
#     below it, never one above. The match is two sub-bands, play below show, and inside each of them the folders
#     stand in an order of their own, checked in the same way; so do the three sides inside play, and the folders of
#     the player's band and of the screens.
# Inside one folder of an order, and in the folders below it, any direction goes. tests/ has the folders of src/,
# and a test may include what the code beside it may, and the test support.
# An include is read as the compiler reads it: after comments and joined lines, with "//" and "/./" in its name
# taken as "/".
set -u
roots=("$@")
((${#roots[@]})) || roots=(src tests)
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

# Every include of the files under ROOT, one a line: the file, its line, the header's name made plain, and the
# line as written. Comments go first, even one that opens on an earlier line, and a line that ends in a
# backslash runs on into the next, as the preprocessor has it.
includes() {
    find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 -r awk '
        BEGIN { quote = sprintf("%c", 39) }
        FNR == 1 { incomment = 0 }
        {
            first = FNR
            line = $0
            while (line ~ /\\$/ && (getline more) > 0) line = substr(line, 1, length(line) - 1) more
            written = line
            if (incomment || index(line, "/*")) line = uncomment(line)
            if (line !~ /^[ \t]*#[ \t]*(include|include_next|import)[ \t]*["<]/) next
            sub(/^[ \t]*#[ \t]*(include_next|include|import)[ \t]*/, "", line)
            close_with = substr(line, 1, 1) == "<" ? ">" : "\""
            name = substr(line, 2)
            end = index(name, close_with)
            if (end) name = substr(name, 1, end - 1)
            gsub(/\t/, " ", written)
            print FILENAME "\t" first "\t" plain(name) "\t" written
        }
        # The line with its comments taken out, each as one space; a comment left open runs on.
        function uncomment(text,    out, i, n, c, j) {
            out = ""
            n = length(text)
            for (i = 1; i <= n; ) {
                if (incomment) {
                    j = index(substr(text, i), "*/")
                    if (!j) return out
                    i += j + 1
                    incomment = 0
                    out = out " "
                    continue
                }
                c = substr(text, i, 1)
                if (c == "\"" || c == quote) {
                    for (j = i + 1; j <= n && substr(text, j, 1) != c; j++)
                        if (substr(text, j, 1) == "\\") j++
                    out = out substr(text, i, j - i + 1)
                    i = j + 1
                } else if (substr(text, i, 2) == "/*") {
                    incomment = 1
                    i += 2
                } else if (substr(text, i, 2) == "//") {
                    return out
                } else {
                    out = out c
                    i++
                }
            }
            return out
        }
        # The name without empty steps or "./" steps, which name the same header; ".." is kept for the check.
        function plain(name,    steps, count, i, out) {
            count = split(name, steps, "/")
            out = ""
            for (i = 1; i <= count; i++) {
                if (steps[i] == "" || steps[i] == ".") continue
                out = out == "" ? steps[i] : out "/" steps[i]
            }
            return out
        }'
}

for root in "${roots[@]}"; do
    [[ -d "$root" ]] || continue
    while IFS=$'\t' read -r file line name text; do
        if [[ "/$name/" == */../* ]]; then
            echo "$file:$line: error: an include may not climb with \"..\"; name the header from its layer's root" >&2
            found=1
            continue
        fi
        here=${file#"$root"/}
        for entry in "${orders[@]}"; do
            folder=${entry%%:*}
            [[ $here == "$folder"/*/* && $name == "$folder"/*/* ]] || continue
            read -r -a steps <<<"${entry#*:}"
            mine=${here#"$folder"/}
            mine=${mine%%/*}
            target=${name#"$folder"/}
            target=${target%%/*}
            for ((i = 0; i < ${#steps[@]}; i++)); do
                [[ ${steps[i]} == "$mine" ]] && from=$i
                [[ ${steps[i]} == "$target" ]] && to=$i
            done
            if [[ -n ${from-} && -n ${to-} ]] && ((to > from)); then
                echo "$file:$line: error: $folder/$mine may not include $folder/$target, which stands above it:" \
                    "$text" >&2
                found=1
            fi
            unset from to
        done
    done < <(includes "$root")

    for entry in "${orders[@]}"; do
        folder=${entry%%:*}
        read -r -a steps <<<"${entry#*:}"
        present=0
        for step in "${steps[@]}"; do [[ -d "$root/$folder/$step" ]] && present=1; done
        ((present)) || continue
        # Every file lies in one of the order's folders.
        for path in "$root/$folder"/*; do
            [[ -e "$path" ]] || continue
            name=$(basename "$path")
            if [[ ! " ${steps[*]} " =~ " $name " ]]; then
                echo "$path:1: error: not in a folder of $folder's order: ${steps[*]}" >&2
                found=1
            fi
        done
    done
done
exit $found
