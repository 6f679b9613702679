# Shared by scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KOVANTA_BUILD_DIR:-$ROOT/build}"
# Jobs for the build and the test run: every core unless KOVANTA_JOBS says otherwise (several
# checkouts building side by side on one machine).
JOBS="${KOVANTA_JOBS:-$(nproc)}"

install_missing_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$ROOT/scripts/debian-packages.txt")
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# Succeeds when a -DNAME=VALUE (or -DNAME:TYPE=VALUE) setting is missing from the CMake cache
# file or holds another value there, i.e. when configuring again would change something.
# Other arguments count as different, since the cache cannot tell what they would do.
settings_differ_from_cache() {
    local cache=$1 arg name value line
    shift
    [ -f "$cache" ] || return 0
    for arg in "$@"; do
        [[ "$arg" == -D?*=* ]] || return 0
        name=${arg#-D}
        value=${name#*=}
        name=${name%%=*}
        name=${name%%:*}
        # The cache holds NAME:TYPE=VALUE; the first such line is the one CMake reads.
        line=$(grep -m1 -E "^${name}(:[A-Z]+)?=" "$cache") || return 0
        [ "${line#*=}" == "$value" ] || return 0
    done
    return 1
}

# What build_project builds: every target when empty, else only these (and what they need).
build_targets=()

build_project() {
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    elif settings_differ_from_cache "$BUILD_DIR/CMakeCache.txt" "$@"; then
        cmake "$BUILD_DIR" "$@"
    fi
    # The build itself configures again when a CMake file has changed.
    local targets=()
    [ ${#build_targets[@]} -eq 0 ] || targets=(--target "${build_targets[@]}")
    cmake --build "$BUILD_DIR" --parallel "$JOBS" "${targets[@]}"
}
