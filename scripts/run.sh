#!/usr/bin/env bash
# Installs what the desktop program needs (only what is missing), builds it and runs it headless.
# Extra arguments go to the program; --help prints the options without installing or building.
set -euo pipefail
cd "$(dirname "$0")/.."

for a in "$@"; do
  if [ "$a" = "--help" ] || [ "$a" = "-h" ]; then
    cat <<'HELP'
usage: bash scripts/run.sh [options]
  Builds the desktop program (build/release) and runs it headless with the shipped resources.
  --seconds S              stop after S seconds, a positive number (default: no limit)
  --frames N               stop after N frames, a positive whole number (default: no limit)
  --resources DIR          the resources folder, holding configs/gameconfig.plist (default: Resources)
  --writable DIR           where settings, the log and screenshots are written (default: the
                           platform's writable folder, shared by every run)
  --screenshots DIR        write a PNG of each scene into DIR (see the program's --help for more)
Environment: SKIP_DEPS=1 skips the package check.
Exit status: the program's; 2 for a wrong option or a missing configuration.
HELP
    exit 0
  fi
done

# The Debian packages the program's build needs; the test, benchmark and fuzz tools are not needed here.
packages=(cmake ninja-build g++ pkg-config libtinyxml2-dev rapidjson-dev libsodium-dev libcurl4-openssl-dev
  libpng-dev libcairo2-dev libjpeg-dev libfontconfig-dev fonts-wqy-microhei)
if [ "${SKIP_DEPS:-0}" != 1 ]; then
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDDZ_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target ddz_desktop ddz_server >/dev/null
exec build/release/ddz_desktop --resources Resources "$@"
