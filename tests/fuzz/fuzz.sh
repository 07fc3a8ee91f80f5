#!/usr/bin/env bash
# The libFuzzer targets, built with clang and the address and undefined-behaviour sanitizers in
# a build folder of their own.
#   tests/fuzz/fuzz.sh build BUILD_DIR            configure and build every fuzz target
#   tests/fuzz/fuzz.sh run FUZZER CORPUS SECONDS  fuzz from the kept corpus for SECONDS
#   tests/fuzz/fuzz.sh NAME [SECONDS]             both, for one target by hand (build-fuzz/)
# A run never writes into the kept corpus: new inputs go to a scratch folder; a crashing input
# is saved beside the fuzzer as crash-*, to be added to the corpus once its cause is fixed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
flags="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined"
flags="$flags -fno-omit-frame-pointer -g -O1"

build() {
  local dir=$1
  local launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DRUNVALE_FUZZ=ON \
    -DRUNVALE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
    "${launcher[@]}" >/dev/null
  cmake --build "$dir" --target runvale_fuzzers
}

run() {
  local fuzzer=$1 corpus=$2 seconds=$3
  shift 3
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$(dirname "$fuzzer")/" "$@" "$scratch" "$corpus"
}

case "${1:-}" in
  build) build "$2" ;;
  run) shift; run "$@" ;;
  ""|-h|--help) sed -n '2,9p' "$0"; exit 2 ;;
  *)
    name=$1 seconds=${2:-120}
    build "$root/build-fuzz"
    fuzzer=$(find "$root/build-fuzz/tests" -type f -name "$name" -perm -u+x | head -1)
    corpus=$(find "$root/tests" -type d -path "*/fuzz/corpus/$name" | head -1)
    [ -n "$fuzzer" ] && [ -n "$corpus" ] || { echo "no fuzz target $name" >&2; exit 2; }
    run "$fuzzer" "$corpus" "$seconds"
    ;;
esac
