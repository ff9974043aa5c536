#!/bin/sh
# Installs the npm packages of the browser test (tests/playback) exactly as
# package-lock.json records them. Does nothing while they are in place.
set -eu
cd "$(dirname "$0")/../../tests/playback"

installed=node_modules/.installed-package-lock.json
if cmp -s package-lock.json "$installed" 2>/dev/null; then
    exit 0
fi
npm ci --no-audit --no-fund --loglevel=error >/dev/null
cp package-lock.json "$installed"
