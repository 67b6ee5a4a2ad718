#!/usr/bin/env bash
# Installs what the programs need (only what is missing), builds the desktop program and the local game
# server, starts the server on a free port, writes a configuration for it into the writable folder and
# runs the desktop program against it until the hands are played. Other arguments go to the desktop
# program; --help prints the options without installing or building.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'HELP'
usage: bash scripts/run.sh [options]
  Builds the desktop program and the local game server (build/release), starts the server on a free
  port, writes a configuration for it into the writable folder (the shipped one stays as it is:
  automatic log-on as a new guest, debug mode 3 so that the table plays itself and continues) and
  runs the desktop program headless: it taps the lobby's quick start and watches the hands.
  --server HOST:PORT       play against that server instead of starting one
  --hands N                stop once N hands are played, a positive whole number (default: 3)
  --seconds S              stop after S seconds, a positive number (default: no limit)
  --frames N               stop after N frames, a positive whole number (default: no limit)
  --idle-limit S           stop when for S seconds no scene changed and no hand ended (default: 180)
  --resources DIR          the resources folder, holding configs/gameconfig.plist (default: Resources)
  --writable DIR           where settings, the log, the console file and the generated configuration
                           are written (default: the platform's writable folder, shared by every run)
  --screenshots DIR        a PNG of each scene and of each hand's result in DIR
  --verbose                the game's console lines also on standard error
  --log                    the game's log file on (sdcard/ZoqaPMKLog.log in the writable folder)
  Any other option of the desktop program is handed on (build/release/ddz_desktop --help lists them).
Environment: SKIP_DEPS=1 skips the package check.
Exit status: 0 when the hands were played, 1 when they were not (the run stopped before, or the server
could not start), 2 for a wrong option or a missing configuration.
HELP
}

server=""
log=0
resources="Resources"
writable=""
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --help | -h)
      usage
      exit 0
      ;;
    --server)
      if [ $# -lt 2 ]; then
        echo "--server needs HOST:PORT" >&2
        exit 2
      fi
      server=$2
      shift 2
      ;;
    --log)
      log=1
      shift
      ;;
    --resources | --writable)
      if [ $# -lt 2 ]; then
        echo "$1 needs a value" >&2
        exit 2
      fi
      [ "$1" = --resources ] && resources=$2 || writable=$2
      args+=("$1" "$2")
      shift 2
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done

host=127.0.0.1
port=""
if [ -n "$server" ]; then
  host=${server%:*}
  port=${server##*:}
  if [ "$host" = "$server" ] || [ -z "$host" ]; then
    echo "--server takes HOST:PORT, not '$server'" >&2
    exit 2
  fi
  if ! [[ "$host" =~ ^[A-Za-z0-9.:-]+$ ]]; then
    echo "--server: '$host' is not a host name or address" >&2
    exit 2
  fi
  if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "${#port}" -gt 5 ] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
    echo "--server: the port must be a number from 1 to 65535, not '$port'" >&2
    exit 2
  fi
fi
shipped="$resources/configs/gameconfig.plist"
if [ ! -f "$shipped" ]; then
  echo "run.sh: no configuration at $shipped; --resources must name the game's resources folder" >&2
  exit 2
fi
# The desktop program's default writable folder, where the generated configuration goes too.
if [ -z "$writable" ]; then
  if [[ "${XDG_DATA_HOME:-}" == /* ]]; then
    writable="$XDG_DATA_HOME/ddz-client"
  elif [[ "${HOME:-}" == /* ]]; then
    writable="$HOME/.local/share/ddz-client"
  else
    writable="/tmp/ddz-client-$(id -u)"
  fi
fi
mkdir -p "$writable"

# The Debian packages the programs' build needs; the test, benchmark and fuzz tools are not needed here.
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
echo "building build/release (log in build/release/build.log)"
mkdir -p build/release
if ! { cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDDZ_TESTS=OFF &&
  cmake --build build/release -j"$(nproc)" --target ddz_desktop ddz_server; } >build/release/build.log 2>&1; then
  tail -n 30 build/release/build.log >&2
  echo "run.sh: the build failed (build/release/build.log)" >&2
  exit 1
fi

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    echo "local server stopped"
    server_pid=""
  fi
}
trap stop_server EXIT
trap 'exit 130' INT TERM

if [ -z "$server" ]; then
  server_out="$writable/server-port.txt"
  server_log="$writable/server.txt"
  : >"$server_out"
  build/release/server/ddz_server --port 0 >"$server_out" 2>"$server_log" &
  server_pid=$!
  for _ in $(seq 100); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$server_out")
    [ -n "$port" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$port" ]; then
    cat "$server_log" >&2
    echo "run.sh: the local server did not start" >&2
    exit 1
  fi
  rm -f "$server_out"
  echo "local server listening on 127.0.0.1:$port (its log in $server_log)"
  # A server that starts empty does not know the accounts remembered from earlier runs.
  args+=(--guest)
fi

# The shipped configuration with the server, automatic log-on, the table playing itself (debug mode 3)
# and the guest log-on allowed (no platform log-in).
config="$writable/run-gameconfig.plist"
set_value() { # KEY VALUE-ELEMENT
  sed -i "/<key>$1<\/key>/{n;s#<[^>]*>[^<]*</[^>]*>\|<[a-z]*/>#$2#}" "$config"
  grep -A1 "<key>$1</key>" "$config" | grep -qF "$2" || {
    echo "run.sh: cannot set $1 in $config" >&2
    exit 1
  }
}
cp "$shipped" "$config"
set_value vexel.tavin.socketip "<string>$host</string>"
set_value vexel.tavin.socketport "<integer>$((10#$port))</integer>"
set_value vexel.tavin.autoLogin "<true/>"
set_value vexel.tavin.debugmode "<integer>3</integer>"
set_value vexel.tavin.sdkLogin "<false/>"
[ "$log" = 1 ] && set_value vexel.tavin.writelog "<true/>"
echo "configuration written to $config"

status=0
build/release/ddz_desktop --resources "$resources" --writable "$writable" --config "$config" "${args[@]}" || status=$?
stop_server
exit $status
