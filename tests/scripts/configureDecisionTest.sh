#!/usr/bin/env bash
# scripts/run configures again only when the settings it passes differ from the build's cache:
# the decision, fed a made-up CMakeCache.txt, for each kind of setting.
set -uo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
set +e

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cache="$scratch/CMakeCache.txt"
cat >"$cache" <<'CACHE'
# This is the CMakeCache file.
//Contact of the demo account offered on the sign-in page
KOVANTA_DEMO_CONTACT:STRING=9876543210
KOVANTA_DEMO_PASSWORD:STRING=123456
KOVANTA_DEMO_PASSWORD_HINT:STRING=other
KOVANTA_SUPPORT_PAGE:STRING=
CMAKE_BUILD_TYPE:STRING=RelWithDebInfo
KOVANTA_NOTE:STRING=a=b c
CACHE

failures=0
# expect <"same" or "differs"> <cache file> <arguments...>
expect() {
    local wanted=$1 file=$2 got
    shift 2
    if settings_differ_from_cache "$file" "$@"; then got=differs; else got=same; fi
    if [ "$got" != "$wanted" ]; then
        echo "FAIL: $* -> $got, expected $wanted"
        failures=$((failures + 1))
    fi
}

expect same "$cache"
expect same "$cache" -DKOVANTA_DEMO_CONTACT=9876543210 -DKOVANTA_DEMO_PASSWORD=123456
expect same "$cache" -DKOVANTA_DEMO_CONTACT:STRING=9876543210
expect same "$cache" -DKOVANTA_SUPPORT_PAGE=
expect same "$cache" "-DKOVANTA_NOTE=a=b c"
expect differs "$cache" -DKOVANTA_DEMO_CONTACT=9876543210 -DKOVANTA_DEMO_PASSWORD=654321
expect differs "$cache" -DKOVANTA_DEMO_CONTACT=98765432
expect differs "$cache" -DKOVANTA_DEMO_CONTACT=
expect differs "$cache" -DKOVANTA_SUPPORT_PAGE=https://example.com
expect differs "$cache" -DKOVANTA_SERVER_HOST=shop.example.com # not in the cache yet
expect differs "$cache" -DKOVANTA_DEMO=123456                  # a prefix of a cached name
expect differs "$cache" -GNinja                                # not a setting
expect differs "$scratch/missing/CMakeCache.txt" -DKOVANTA_DEMO_CONTACT=9876543210

[ "$failures" -eq 0 ] && echo "configure decision: all cases pass"
exit "$((failures > 0))"
