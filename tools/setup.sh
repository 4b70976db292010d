# shellcheck shell=bash
# What ./play, ./run-tests and CI have in common. To be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

fail() {
    echo "$*" >&2
    exit 1
}

# wanted_packages play|tests|fuzz: the unmarked lines and those marked with that purpose
wanted_packages() {
    awk -v purpose="$1" 'NF && $1 !~ /^#/ && ($2 == "" || $2 == purpose) { print $1 }' \
        "$root/tools/packages.txt"
}

# install_packages play|tests|fuzz
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system, so nothing is installed for you. If the build fails," \
            "install your system's equivalents of the packages in tools/packages.txt." >&2
        return
    fi

    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(wanted_packages "$1" | grep -vxF "$installed")
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Please run this as root first: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "These packages could not be installed: ${missing[*]}"
}

# configure ON|OFF: with or without the tests
configure() {
    if [[ -f $build/build.ninja ]] && grep -qsx "LULLAMOOR_TESTS:BOOL=$1" "$build/CMakeCache.txt"; then
        return
    fi
    cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING "-DLULLAMOOR_TESTS=$1"
}
