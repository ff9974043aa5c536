#!/bin/sh
# Installs ESLint (tools/eslint), which the lint test of the web player runs,
# exactly as package-lock.json records it. Does nothing while it is in place.
set -eu
cd "$(dirname "$0")/../eslint"

installed=node_modules/.installed-package-lock.json
if cmp -s package-lock.json "$installed" 2>/dev/null; then
    exit 0
fi
npm ci --no-audit --no-fund --loglevel=error >/dev/null
cp package-lock.json "$installed"
