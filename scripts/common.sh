# What run.sh and test.sh share. Source it from the project's root.

# Installs those of packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done < <(grep -Ev '^(#|$)' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# start_standin BUILD_DIR SETTINGS_FILE
# Starts the stand-in servers of that build in the background and waits until they have written the settings that
# lead a client to them. stop_standin ends them.
start_standin() {
    "$1/standin" --free-ports --write-settings "$2" &
    standin=$!
    until [[ -s $2 ]]; do
        kill -0 "$standin" 2>/dev/null || { echo "The stand-in servers did not start." >&2; return 1; }
        sleep 0.05
    done
}

stop_standin() {
    [[ -n ${standin:-} ]] || return 0
    kill "$standin" 2>/dev/null || true
    wait "$standin" || true
}
