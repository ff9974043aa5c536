#!/bin/sh
# Installs what is missing, builds and starts VELLIX.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
exec build/gui/app/vellix "$@"
