# Sourced by ./play and ./check: the Debian 12 packages that they need, and how to get them.

# The build's libraries and tools; Mesa's software renderer; the one font, which has the Chinese
# labels; the certificates for the connectivity check; and the opener of web pages, for "Rate".
play_packages=(
    g++ cmake ninja-build ccache mold pkgconf
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
    libbullet-dev librecast-dev libopenal-dev
    libfreetype-dev libfontconfig-dev fonts-wqy-microhei libcairo2-dev
    libsqlite3-dev libcurl4-openssl-dev ca-certificates
    libglm-dev libfmt-dev libcli11-dev
    xdg-utils
)

# Besides: the format check, the test framework, and for the tests of the real program a display
# of its own (Xvfb), the hands on it (xdotool) and a second window to take the focus (xmessage).
check_packages=("${play_packages[@]}" clang-format libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils)
# For "./check tidy": clang-tidy 16 reads the ranges of GCC 12's library, where 14 fails.
tidy_packages=("${check_packages[@]}" clang-tidy-16)

is_debian() {
    [[ -r /etc/os-release ]] && grep -qx 'ID=debian' /etc/os-release
}

# Installs whichever of the given packages are missing. Does nothing on other systems.
install_packages() {
    is_debian || return 0
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET TESTS PACKAGE...: prepares build/PRESET, with the tests ON or OFF. Where the
# packages could not be installed and something is lacking, it lists them.
configure() {
    local preset=$1 tests=$2 output
    shift 2
    output=$(cmake --preset "$preset" -DCORVANE_TESTS="$tests" 2>&1) && return 0
    echo "$output" >&2
    if ! is_debian; then
        echo "Corvane needs your system's counterparts of these Debian 12 packages:" >&2
        printf '    %s\n' "$@" >&2
    fi
    exit 1
}
