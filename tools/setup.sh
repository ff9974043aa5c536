#!/bin/sh
# Installs the Debian packages of tools/deps/*.list that are missing and builds
# the program into build/. Quiet when nothing is missing; safe to run again.
# With --packages-only it stops once the packages are there.
set -eu
cd "$(dirname "$0")/.."

missing=""
for list in tools/deps/*.list; do
    while read -r package command rest; do
        case "$package" in ''|'#'*) continue ;; esac
        if [ -n "$command" ] && command -v "$command" >/dev/null 2>&1; then
            continue
        fi
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing="$missing $package"
    done < "$list"
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $as_root apt-get update -qq
    # shellcheck disable=SC2086
    $as_root apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

[ "${1:-}" = --packages-only ] && exit 0

for script in tools/setup.d/*.sh; do
    [ -e "$script" ] && sh "$script"
done

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
