#!/bin/sh
# Runs one test on the offscreen platform with its own empty HOME and
# configuration folder, so settings such as the recent-file list never leak
# between tests or into the user's own.
set -e
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$@"
