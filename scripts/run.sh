#!/usr/bin/env bash
# Installs what is needed, builds the desktop program and runs it headless.
# Extra arguments go to the program (see ddz_desktop --help).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${SKIP_DEPS:-0}" = 1 ] || bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDDZ_TESTS=OFF
cmake --build build/release -j"$(nproc)" --target ddz_desktop
exec build/release/ddz_desktop --resources Resources "$@"
