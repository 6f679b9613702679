#!/usr/bin/env bash
# Fails when qmllint warns about any QML file of the app (src/) or of the tests' view fixtures
# (tests/unit/). The files are found when the test runs, so new ones are checked at once; their
# types come from the QML module the build made (qmldir, qmltypes, resource files).
# (tests/qml is left out: its test cases read context properties the test program sets, which
# qmllint cannot see.)
#
# Usage: checkQml.sh <qmllint> <source dir> <import dirs> [<module .qrc files>]
#        (lists separated by ";"; the first import dir holds the app's module, Kovanta/)
set -euo pipefail

qmllint=$1
root=$2
IFS=';' read -ra import_dirs <<<"$3"
IFS=';' read -ra qrc_files <<<"${4:-}"

if [ ! -f "${import_dirs[0]}/Kovanta/qmldir" ] || [ ! -f "${import_dirs[0]}/Kovanta/kovanta_app.qmltypes" ]; then
    echo "The Kovanta QML module is not built in ${import_dirs[0]}: build the project first." >&2
    exit 1
fi

args=(--bare)
for dir in "${import_dirs[@]}"; do
    [ -n "$dir" ] && args+=(-I "$dir")
done
for qrc in "${qrc_files[@]}"; do
    [ -n "$qrc" ] && args+=(--resource "$qrc")
done

# A qmldir in the working directory would join every file's imports.
cd "$(mktemp -d)"
trap 'rmdir "$PWD"' EXIT

failed=0
# Two runs: qmllint 6.4 applies the last .qmllint.ini it found to every later file of a run,
# and only src/ has those.
for part in src tests/unit; do
    [ -d "$root/$part" ] || continue
    mapfile -t files < <(find "$root/$part" -type f -name '*.qml' | LC_ALL=C sort)
    [ ${#files[@]} -eq 0 ] && continue
    if ! output=$("$qmllint" "${args[@]}" "${files[@]}" 2>&1); then
        failed=1
        printf '%s\n' "$output"
        echo
        echo "qmllint warnings in $part/ (count per file):"
        printf '%s\n' "$output" | sed -n "s|^Warning: $root/\([^:]*\):[0-9]*:[0-9]*:.*|\1|p" |
            sort | uniq -c
    fi
done
exit $failed
