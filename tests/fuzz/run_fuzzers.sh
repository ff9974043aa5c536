#!/bin/sh
# Builds the fuzz targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, default 60) on a scratch copy of its seeds, so the committed
# corpus stays as it is. Findings land in build-fuzz/findings/<target>/;
# copy one into corpus/<target>/ once the decoder is fixed, and the replay
# test keeps it fixed. Not part of the test run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../../build-fuzz"
seconds=${FUZZ_SECONDS:-60}
command -v clang++ >/dev/null || { echo "clang++ is needed (Debian package clang)" >&2; exit 1; }

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

# The same targets as CMakeLists.txt: the names in targets.txt.
for target in $(grep -E '^[a-z0-9_]+$' "$here/targets.txt"); do
    work="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$work" "$findings"
    cp "$here/corpus/$target/"* "$work/"
    echo "fuzzing $target for $seconds s"
    "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" "$work"
done
