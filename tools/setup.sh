# Shared by ./play and ./run-tests: installs what is missing and builds. Sourced, from the project's folder.

install_missing_packages() {
    local wanted installed missing
    wanted=$(grep -Ev '^(#|$)' packages.txt | sort)
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        printf 'These scripts install packages on Debian 12 only. The build needs your equivalents of these:\n%s\n' \
            "$wanted" >&2
        if command -v clang++-19 >/dev/null; then
            echo "clang++-19 is here, so the build goes on with what is installed." >&2
            return
        fi
        echo "clang++-19 is not installed: install the packages above, then run again." >&2
        exit 1
    fi
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing >&2
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]. Standard output is left to the game.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    ninja -C "build/$preset" "$@" >&2
}
