#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the fuzzers need.
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends \
  cmake ninja-build g++ clang libclang-rt-14-dev lld pkg-config \
  googletest libgtest-dev libbenchmark-dev \
  libtinyxml2-dev rapidjson-dev libsodium-dev libcurl4-openssl-dev libpng-dev \
  libcairo2-dev libjpeg-dev libfontconfig-dev fonts-wqy-microhei
