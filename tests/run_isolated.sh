#!/bin/sh
# Runs one Qt Test executable on the offscreen platform (or the one that
# VELLIX_TEST_PLATFORM names) with its own empty
# HOME, configuration and cache folders, so settings such as the recent-file list
# never leak between tests or into the user's own, in English whatever the
# user's language.
#
# A run in which no test function passed and at least one was skipped (say,
# initTestCase found the machine lacks a right the test needs) exits with 77,
# which CTest reports as skipped rather than passed. A run in which some
# functions pass and others are skipped stays passed: what ran was checked,
# and the skipped functions are named in its output (ctest -V).
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home="$work/home"
log="$work/log.txt"
skipped=77
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
export QT_QPA_PLATFORM="${VELLIX_TEST_PLATFORM:-offscreen}"
# The programs speak the user's language; the tests compare the English
# texts, and a test of another language sets it for the process it starts.
export LANGUAGE=en
mkdir -m 700 "$home"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Qt Test writes its usual report to standard output and a copy to the log.
status=0
"$@" -o "$log,txt" -o -,txt || status=$?
if [ $status -eq $skipped ]; then
    echo "run_isolated.sh: the test failed with exit code $status, which would read as skipped" >&2
    exit 1
fi
[ $status -eq 0 ] || exit $status
[ -f "$log" ] || exit 0

# initTestCase and cleanupTestCase pass in a run whose every function skips.
passed=$(grep '^PASS   : ' "$log" | grep -cv '::\(initTestCase\|cleanupTestCase\)()$' || true)
if [ "$passed" -eq 0 ] && grep -q '^SKIP   : ' "$log"; then
    exit $skipped
fi
exit 0
