#!/usr/bin/env bash
# The local game server under 3,000 concurrent loopback clients (one human seat each, the server's
# seats without delay), each playing two hands: p50/p99/max request-to-answer times, connections lost
# and clients unfinished. Bounded: at most 5,000 clients, a run stops after 120 s.
#   bash bench/server_load.sh [CLIENTS] [HANDS]      (defaults 3000 and 2; needs build/release)
# The clients play from DDZ_LOAD_THREADS threads (4), the server's sockets are served by
# DDZ_LOAD_IO_THREADS threads (4; 0: its game thread does it all); on a shared machine pin the
# server's threads and the clients' apart, e.g. DDZ_LOAD_SERVER_CPU=6,7,8,9,10 (the game thread on the
# first) DDZ_LOAD_CLIENT_CPUS=11,12,13,14.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/bench_server_load
if [ ! -x "$bin" ]; then
  echo "build it first: cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDDZ_BENCH=ON && cmake --build build/release --target bench_server_load" >&2
  exit 2
fi
# Two descriptors a client (its own and the server's) and some to spare.
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
DDZ_LOAD_CLIENTS=${1:-3000} DDZ_LOAD_HANDS=${2:-2} timeout 300 "$bin" --benchmark_counters_tabular=true
