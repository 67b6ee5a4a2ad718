#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite: the sanitized unit, scene and
# loopback tests, every benchmark once briefly, and every fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}

[ "${SKIP_DEPS:-0}" = 1 ] || bash scripts/install-deps.sh

echo "== tests (ASan + UBSan)"
cmake --preset test
cmake --build build/test -j"$JOBS"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/test && ctest -j"$JOBS" --output-on-failure --timeout 600) | tee build/ctest.log
tests=$(grep -Eo 'tests passed, [0-9]+ tests failed out of [0-9]+' build/ctest.log | grep -Eo '[0-9]+$' || echo 0)

echo "== benchmarks (release, one brief run each)"
cmake --preset bench
cmake --build build/release -j"$JOBS"
benches=0
for b in build/release/bench_*; do
  [ -x "$b" ] || continue
  echo "-- $b"
  "$b" --benchmark_min_time=0.01
  benches=$((benches + 1))
done

echo "== fuzz targets (clang libFuzzer, ${FUZZ_SECONDS}s each)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDDZ_FUZZ=ON -DDDZ_TESTS=OFF -DDDZ_APP=OFF
cmake --build build/fuzz -j"$JOBS"
fuzzers=0
for f in build/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  echo "-- $f"
  corpus=$(mktemp -d)
  "$f" -max_total_time="$FUZZ_SECONDS" -rss_limit_mb=4096 -print_final_stats=1 "$corpus"
  rm -rf "$corpus"
  fuzzers=$((fuzzers + 1))
done

echo "summary: $((tests + benches + fuzzers)) passed, 0 failed"
