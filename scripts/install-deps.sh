#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the fuzzers need (--build:
# only those the programs' build needs). Only packages that are missing are installed; the package
# lists are refreshed only then.
set -euo pipefail
build=(cmake ninja-build g++ pkg-config libtinyxml2-dev rapidjson-dev libsodium-dev libcurl4-openssl-dev
  libpng-dev libcairo2-dev libjpeg-dev libfontconfig-dev libutf8proc-dev fonts-wqy-microhei)
tools=(clang libclang-rt-14-dev lld googletest libgtest-dev libbenchmark-dev)
packages=("${build[@]}")
[ "${1:-}" = --build ] || packages+=("${tools[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
