#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs
# each a short while (MOX_FUZZ_SECONDS, default 20) from its seed inputs in
# fuzz/corpus/<target>/. New inputs the fuzzer finds go to a temporary
# folder, never into the repository. Fails when a target does not build or
# finds a crash (the crashing input is kept in build-fuzz/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${MOX_FUZZ_SECONDS:-20}"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMOX_FUZZ=ON -DMOX_BUILD_TESTS=OFF -DMOX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"${MOX_JOBS:-$(nproc)}" --target fuzz_targets

found="$(mktemp -d "${TMPDIR:-/tmp}/mox-fuzz.XXXXXX")"
trap 'rm -rf "$found"' EXIT
for seeds in "$root"/fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  echo "== $target, ${seconds}s"
  mkdir -p "$found/$target"
  # A target's own files go under the folder removed at the end, also when it crashes.
  (cd "$build" && TMPDIR="$found" "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
     "$found/$target" "$seeds")
done
