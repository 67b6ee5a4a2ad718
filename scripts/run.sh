#!/usr/bin/env bash
# Installs what the programs need (only what is missing), builds the desktop program and the local game
# server, starts the server on a free port, writes a configuration for it into the writable folder and
# runs the desktop program against it until the hands are played. Other options go to the desktop
# program, with their values; --help prints the options without installing or building.
set -euo pipefail
# A reader of the output that goes (`| head`) makes a line fail, not the script die with the server
# left running: the run then ends with status 1.
trap '' PIPE
# Folders and files named on the command line are the caller's, from the folder run.sh was started in.
here=$PWD
from_here() {
  case "$1" in
    /* | "") printf '%s' "$1" ;;
    *) printf '%s' "$here/$1" ;;
  esac
}
cd "$(dirname "$0")/.."

usage() {
  cat <<'HELP'
usage: bash scripts/run.sh [options]
  Builds the desktop program and the local game server (build/release), starts the server on a free
  port, writes a configuration for it into the writable folder (the shipped one stays as it is:
  automatic log-on as a new guest) and runs the desktop program headless: it taps the lobby's quick
  start and plays the own seat by its built-in player, telling each hand play by play.
  --hands N                stop once N hands are played, a positive whole number (default: 3)
  --watch                  the table plays itself (debug mode 3: the server plays your seat too)
  --play stdin             you play: commands read from standard input (then the built-in player)
  --room KIND              the room to play: quick (the lobby's quick start, a classic room; default)
                           or wildcard (the first room of the lobby's wildcard list)
  --seed N                 the local server deals from seed N, and the built-in player's odd moves
                           follow it (default: a new seed each run, printed)
  --bot-delay MS           how long the local server's seats think, 0 to 60000 milliseconds
                           (default: 800)
  --server HOST:PORT       play against that server instead of starting one
  --seconds S              stop after S seconds, a positive number (default: no limit)
  --frames N               stop after N frames, a positive whole number (default: no limit)
  --idle-limit S           stop when for S seconds no scene changed and nothing happened at the
                           table (no call, play or hand's end; default: 180)
  --resources DIR          the resources folder, holding configs/gameconfig.plist (default: Resources)
  --writable DIR           where settings, the log, the console file and the generated configuration
                           are written (default: the platform's writable folder, shared by every run)
  --screenshots DIR        a PNG of each scene and of each hand's result in DIR
  --verbose                the game's console lines also on standard error
  --log                    the game's log file on (sdcard/ZoqaPMKLog.log in the writable folder)
  --version                build, print the desktop program's version and stop
  Any other option of the desktop program is handed on, with its value if it takes one
  (build/release/ddz_desktop --help lists them).
Environment: SKIP_DEPS=1 skips the package check.
Exit status: 0 when the hands were played, 1 when they were not (the run stopped before or was
interrupted, or the build or the server failed), 2 for a wrong option or a missing configuration.
HELP
}

whole() { [[ "$1" =~ ^[0-9]+$ ]] && [ "${#1}" -le 18 ]; }
positive() { whole "$1" && [ "$((10#$1))" -gt 0 ]; }
number() { [[ "$1" =~ ^[0-9]*\.?[0-9]+$ ]] && [[ "$1" =~ [1-9] ]]; }

server=""
log=0
resources="Resources"
writable=""
watch=0
version=0
play=builtin
seed=""
bot_delay=""
args=()
need_value() {
  if [ "$2" -lt 2 ]; then
    echo "run.sh: $1 needs a value (bash scripts/run.sh --help lists the options)" >&2
    exit 2
  fi
}
while [ $# -gt 0 ]; do
  case "$1" in
    --help | -h)
      usage
      exit 0
      ;;
    --version)
      version=1
      shift
      ;;
    --watch)
      watch=1
      shift
      ;;
    --play)
      need_value "$1" $#
      if [ "$2" != stdin ] && [ "$2" != builtin ]; then
        echo "run.sh: --play takes stdin (or builtin), not '$2'" >&2
        exit 2
      fi
      play=$2
      shift 2
      ;;
    --seed)
      need_value "$1" $#
      whole "$2" || {
        echo "run.sh: --seed takes a whole number, not '$2'" >&2
        exit 2
      }
      seed=$((10#$2))
      shift 2
      ;;
    --bot-delay)
      need_value "$1" $#
      # The local server's own bound: past it the server would refuse to start after the build.
      whole "$2" && [ "$((10#$2))" -le 60000 ] || {
        echo "run.sh: --bot-delay takes a whole number of milliseconds from 0 to 60000, not '$2'" >&2
        exit 2
      }
      bot_delay=$((10#$2))
      shift 2
      ;;
    --hands | --frames)
      need_value "$1" $#
      positive "$2" || {
        echo "run.sh: $1 takes a positive whole number, not '$2'" >&2
        exit 2
      }
      args+=("$1" "$2")
      shift 2
      ;;
    --seconds | --idle-limit)
      need_value "$1" $#
      number "$2" || {
        echo "run.sh: $1 takes a positive number of seconds, not '$2'" >&2
        exit 2
      }
      args+=("$1" "$2")
      shift 2
      ;;
    --server)
      need_value "$1" $#
      server=$2
      shift 2
      ;;
    --log)
      log=1
      shift
      ;;
    --resources | --writable)
      need_value "$1" $#
      path=$(from_here "$2")
      [ "$1" = --resources ] && resources=$path || writable=$path
      args+=("$1" "$path")
      shift 2
      ;;
    --screenshots | --config)
      need_value "$1" $#
      args+=("$1" "$(from_here "$2")")
      shift 2
      ;;
    --room)
      need_value "$1" $#
      if [ "$2" != quick ] && [ "$2" != wildcard ]; then
        echo "run.sh: --room takes quick or wildcard, not '$2'" >&2
        exit 2
      fi
      args+=("$1" "$2")
      shift 2
      ;;
    --screenshot-frame | --screenshot-at | --screenshot-font | --set | --player-seed)
      need_value "$1" $#
      args+=("$1" "$2")
      shift 2
      ;;
    -*)
      args+=("$1")
      shift
      ;;
    *)
      echo "run.sh: unexpected argument '$1' (bash scripts/run.sh --help lists the options)" >&2
      exit 2
      ;;
  esac
done
if [ "$watch" = 1 ] && [ "$play" = stdin ]; then
  echo "run.sh: --watch and --play stdin do not go together: with --watch the table plays itself" >&2
  exit 2
fi
if [ -n "$server" ] && { [ -n "$seed" ] || [ -n "$bot_delay" ]; }; then
  echo "run.sh: --seed and --bot-delay are the local server's; with --server they cannot be set" >&2
  exit 2
fi

host=127.0.0.1
port=""
if [ -n "$server" ]; then
  host=${server%:*}
  port=${server##*:}
  if [ "$host" = "$server" ] || [ -z "$host" ]; then
    echo "--server takes HOST:PORT, not '$server'" >&2
    exit 2
  fi
  # An IPv6 address may stand in brackets, as in [::1]:27001.
  [[ "$host" =~ ^\[([0-9A-Fa-f.:]+)\]$ ]] && host=${BASH_REMATCH[1]}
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
# The values the generated configuration sets, each a key followed by its value; a configuration
# without one is no configuration of the game, refused before anything is built or started.
keys=(vexel.tavin.socketip vexel.tavin.socketport vexel.tavin.autoLogin vexel.tavin.debugmode vexel.tavin.sdkLogin)
[ "$log" = 1 ] && keys+=(vexel.tavin.writelog)
for key in "${keys[@]}"; do
  if ! grep -A1 "<key>$key</key>" "$shipped" | tail -n +2 | grep -q '<[a-z]*>[^<]*</[a-z]*>\|<[a-z]*/>'; then
    echo "run.sh: $shipped is not the game's configuration: it has no value for $key" >&2
    exit 2
  fi
done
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
if ! mkdir -p "$writable" 2>/dev/null || ! [ -w "$writable" ] || ! touch "$writable/.run-check" 2>/dev/null; then
  echo "run.sh: cannot write in the writable folder $writable; name another with --writable DIR" >&2
  exit 2
fi
rm -f "$writable/.run-check"

# The Debian packages the programs' build needs (only those missing are installed).
[ "${SKIP_DEPS:-0}" = 1 ] || bash scripts/install-deps.sh --build
echo "building build/release (log in build/release/build.log)"
mkdir -p build/release
if ! { cmake --preset release &&
  cmake --build build/release -j"$(nproc)" --target ddz_desktop ddz_server; } >build/release/build.log 2>&1; then
  tail -n 30 build/release/build.log >&2
  echo "run.sh: the build failed (build/release/build.log)" >&2
  exit 1
fi
# The version is the built program's; no server is started for it.
if [ "$version" = 1 ]; then
  exec build/release/ddz_desktop --version
fi

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    echo "local server stopped" 2>/dev/null || true
    server_pid=""
  fi
}
trap stop_server EXIT
# Interrupted (Ctrl-C, kill, timeout) while the desktop program runs, it is told to stop: it ends its
# run as it does at Ctrl-C, with its last line, the remembered accounts put back, and its status.
desktop_pid=""
interrupted() {
  # (a `return` here would end the script with the signal's status)
  if [ -n "$desktop_pid" ]; then
    kill -INT "$desktop_pid" 2>/dev/null || true
  else
    echo "run.sh: interrupted" >&2
    exit 1
  fi
}
trap interrupted INT TERM

if [ -z "$server" ]; then
  server_out="$writable/server-port.txt"
  server_log="$writable/server.txt"
  : >"$server_out"
  if [ -z "$seed" ]; then
    seed=$(((RANDOM << 15 | RANDOM) % 100000 + 1))
  fi
  server_args=(--port 0 --seed "$seed")
  [ -n "$bot_delay" ] && server_args+=(--bot-delay "$bot_delay")
  build/release/server/ddz_server "${server_args[@]}" >"$server_out" 2>"$server_log" &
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
  echo "local server listening on 127.0.0.1:$port, dealing from seed $seed (its log in $server_log)"
  args+=(--player-seed "$seed")
fi
# A local server starts empty, and another server does not know the accounts remembered from earlier
# runs against a local one: the client logs on as a new guest, the remembered accounts stay as they are.
args+=(--guest)
[ -n "$server" ] && echo "logging on to $server as a new guest (the accounts remembered in $writable are kept)"

# The shipped configuration with the server, automatic log-on, the guest log-on allowed (no platform
# log-in) and debug mode 3 (the table plays itself) with --watch, else 0 (the player plays).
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
if [ "$watch" = 1 ]; then
  set_value vexel.tavin.debugmode "<integer>3</integer>"
  args+=(--play none)
else
  set_value vexel.tavin.debugmode "<integer>0</integer>"
  args+=(--play "$play")
fi
set_value vexel.tavin.sdkLogin "<false/>"
[ "$log" = 1 ] && set_value vexel.tavin.writelog "<true/>"
echo "configuration written to $config"

# Run in the background so that a signal reaches the trap at once (a foreground program would be
# waited for first); its standard input stays the keyboard or the pipe of --play stdin.
build/release/ddz_desktop --resources "$resources" --writable "$writable" --config "$config" "${args[@]}" <&0 &
desktop_pid=$!
status=0
wait "$desktop_pid" || status=$?
# A wait cut short by a signal returns above 128, the program still running or its status not yet
# given; asked again it gives that status, or 127 when the status given was the program's own.
while [ "$status" -gt 128 ]; do
  again=0
  wait "$desktop_pid" || again=$?
  [ "$again" = 127 ] && break
  status=$again
done
desktop_pid=""
stop_server
exit $status
