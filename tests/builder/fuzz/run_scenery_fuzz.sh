#!/usr/bin/env bash
# Builds the scenery fuzz target with clang (address and undefined-behaviour sanitizers) in its
# own build folder and runs it for the given number of seconds (default 120). Not part of ctest.
#   tests/builder/fuzz/run_scenery_fuzz.sh [seconds] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/../../.."
seconds=${1:-120}
shift || true
build=${RUNVALE_FUZZ_BUILD_DIR:-build-fuzz}
flags="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined -g -O1"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DRUNVALE_FUZZ=ON -DRUNVALE_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target scenery_fuzz scenery_fuzz_seeds -j2
corpus="$build/scenery_corpus"
mkdir -p "$corpus"
"$build/tests/builder/scenery_fuzz_seeds" "$corpus"
exec "$build/tests/builder/scenery_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 "$@" "$corpus"
