#!/usr/bin/env bash
# Runs a command against a desktop keyring of its own: a private D-Bus session with
# gnome-keyring's secret service, whose login collection is made and unlocked with a
# throw-away password. KOVANTA_TEST_KEYRING is set for the command. Skips (exit 0 with a
# note) when dbus-run-session or gnome-keyring-daemon is missing.
set -euo pipefail
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
    echo "no dbus-run-session or gnome-keyring-daemon: skipped"
    exit 0
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
exec dbus-run-session -- bash -c '
    printf "keyring-test" | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
    KOVANTA_TEST_KEYRING=1 "$@"' withKeyring "$@"
