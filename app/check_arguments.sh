#!/bin/sh
# Every refused argument ends the desktop program (and scripts/run.sh) at once with status 2 and a
# message; --help goes to standard output with status 0. A short run writes the system's console lines
# to the console file of the writable folder, not to standard output.
# Usage: check_arguments.sh PROGRAM RESOURCES
prog=$1
res=$2
runsh="$(dirname "$0")/../scripts/run.sh"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
expect() {
  want=$1
  shift
  out=$("$prog" "$@" 2>&1 >/dev/null)
  got=$?
  if [ "$got" != "$want" ]; then
    fail "$* gave status $got, expected $want"
  elif [ "$want" = 2 ] && [ -z "$out" ]; then
    fail "$* gave no message"
  fi
}
for v in abc -1 nan 2x 0 inf ""; do
  expect 2 --seconds "$v" --resources "$res"
done
for v in abc -1 2x 0 1.5; do
  expect 2 --frames "$v" --resources "$res"
  expect 2 --hands "$v" --resources "$res"
done
expect 2 --hands
for v in abc -1 nan 0; do
  expect 2 --idle-limit "$v" --resources "$res"
done
expect 2 --set novalue --resources "$res"
expect 2 --play nobody --resources "$res"
expect 2 --player-seed -3 --resources "$res"
expect 2 --room lounge --resources "$res"
"$prog" --version | grep -q "^ddz_desktop " || fail "--version does not name the program"
scratch=$(mktemp -d)
expect 2 --seconds 1 --resources "$scratch"
"$prog" --resources "$scratch" --seconds 1 2>&1 | grep -q "$scratch/configs/gameconfig.plist" || {
  fail "the missing configuration's path is not named"
}
expect 2 --seconds 1 --resources "$res" --config "$scratch/none.plist"
echo "not a property list" >"$scratch/bad.plist"
expect 2 --seconds 1 --resources "$res" --config "$scratch/bad.plist"
help=$("$prog" --help 2>/dev/null)
[ $? = 0 ] && echo "$help" | grep -q -- "--seconds" && echo "$help" | grep -q -- "--hands" || {
  fail "--help does not print the options to standard output"
}

# A short run: stopped by its limit before any hand, so status 1; the summary on standard output and
# the system's own lines in the console file only (on standard error too with --verbose).
"$prog" --resources "$res" --writable "$scratch/w" --frames 5 >"$scratch/out" 2>"$scratch/err"
got=$?
[ "$got" = 1 ] || fail "a run stopped by its frame limit gave status $got, expected 1"
grep -q "^played 0 hands in 5 frames" "$scratch/out" || fail "no summary line on standard output"
grep -q "; no settings saved$" "$scratch/out" && [ ! -e "$scratch/w/UserDefault.xml" ] ||
  fail "a run that wrote no settings names a settings file: $(tail -n 1 "$scratch/out")"
grep -q "^scene LogoScene" "$scratch/out" || fail "no scene line on standard output"
grep -q "startApplication" "$scratch/w/console.txt" || fail "the console file lacks the system's lines"
grep -q "startApplication" "$scratch/out" "$scratch/err" && fail "the system's lines reached the standard streams"
"$prog" --resources "$res" --writable "$scratch/w" --frames 5 --verbose >"$scratch/out" 2>"$scratch/err"
grep -q "startApplication" "$scratch/err" || fail "--verbose does not copy the console lines to standard error"
grep -q "startApplication" "$scratch/out" && fail "--verbose put the console lines on standard output"

# The last line names the settings file only when this run wrote it: the login scene saves some, an
# earlier run's file is not this run's, and a file that cannot be written is not named.
"$prog" --resources "$res" --writable "$scratch/saved" --frames 220 >"$scratch/out" 2>&1
grep -q "; settings saved in $scratch/saved/UserDefault.xml$" "$scratch/out" && [ -f "$scratch/saved/UserDefault.xml" ] ||
  fail "a run that saved settings does not say where: $(tail -n 1 "$scratch/out")"
"$prog" --resources "$res" --writable "$scratch/saved" --frames 5 >"$scratch/out" 2>&1
grep -q "; no settings saved$" "$scratch/out" || fail "an earlier run's settings file is named: $(tail -n 1 "$scratch/out")"
mkdir -p "$scratch/unsaved/UserDefault.xml.tmp"
"$prog" --resources "$res" --writable "$scratch/unsaved" --frames 220 >"$scratch/out" 2>&1
grep -q "; no settings saved$" "$scratch/out" && [ ! -e "$scratch/unsaved/UserDefault.xml" ] ||
  fail "settings that could not be written are named: $(tail -n 1 "$scratch/out")"
grep -q "cannot save settings" "$scratch/unsaved/console.txt" || fail "the failed save is not in the console file"

"$prog" --resources "$res" --writable "$scratch/w" --idle-limit 0.2 --seconds 5 >"$scratch/out" 2>&1
grep -q "stopped before: nothing new for 0.2 s" "$scratch/out" || fail "--idle-limit does not end a run that stands still"
# The configuration read is named, the shipped one too.
grep -qx "configuration $res/configs/gameconfig.plist" "$scratch/out" || fail "the configuration read is not named"

# --config: the file is read in place of the shipped configuration, which stays as it is.
sed 's#<string>127.0.0.1</string>#<string>127.0.0.2</string>#' "$res/configs/gameconfig.plist" >"$scratch/other.plist"
before=$(cksum <"$res/configs/gameconfig.plist")
"$prog" --resources "$res" --writable "$scratch/w" --config "$scratch/other.plist" --seconds 4 >"$scratch/out" 2>&1
grep -q "connecting to 127.0.0.2:" "$scratch/out" || fail "--config did not point the client at its server"
[ "$(cksum <"$res/configs/gameconfig.plist")" = "$before" ] || fail "the shipped configuration changed"

# run.sh refuses a server whose port is no number before it installs or builds anything.
for v in localhost:abc localhost: :27001 localhost localhost:0 localhost:70000 localhost:2x "bad host:1"; do
  out=$(SKIP_DEPS=1 bash "$runsh" --server "$v" 2>&1 >/dev/null)
  got=$?
  [ "$got" = 2 ] && [ -n "$out" ] || fail "run.sh --server '$v' gave status $got ('$out'), expected 2 and a message"
done
SKIP_DEPS=1 bash "$runsh" --help | grep -q -- "--server HOST:PORT" || fail "run.sh --help does not list --server"
# An IPv6 address in brackets is an address: what is refused after it is the other value.
out=$(SKIP_DEPS=1 bash "$runsh" --server "[::1]:27001" --resources "$scratch/none" 2>&1 >/dev/null)
echo "$out" | grep -q "no configuration at" || fail "run.sh --server [::1]:27001 was refused: '$out'"
# run.sh checks its own options before it installs, builds or starts anything.
for bad in "--seed abc" "--bot-delay -5" "--play nobody" "--hands 0" "--seconds x" "--watch --play stdin" \
  "stray" "--seed 3 --server localhost:27001" "--room lounge" "--room" "--bot-delay 60001"; do
  out=$(SKIP_DEPS=1 bash "$runsh" $bad 2>&1 >/dev/null)
  got=$?
  [ "$got" = 2 ] && [ -n "$out" ] || fail "run.sh $bad gave status $got ('$out'), expected 2 and a message"
done
# The desktop program's options are handed on with their values: only the stray word is refused.
out=$(SKIP_DEPS=1 bash "$runsh" --room wildcard --screenshot-at 3 stray 2>&1 >/dev/null)
echo "$out" | grep -q "unexpected argument 'stray'" || fail "run.sh --room wildcard did not take its value ('$out')"
SKIP_DEPS=1 bash "$runsh" --help | grep -q -- "--room KIND" || fail "run.sh --help does not list --room"
# A relative folder is the caller's, wherever run.sh lives.
scripts=$(cd "$(dirname "$runsh")" && pwd)
out=$(cd "$scratch" && SKIP_DEPS=1 bash "$scripts/run.sh" --resources elsewhere 2>&1 >/dev/null)
echo "$out" | grep -qF "$scratch/elsewhere/configs/gameconfig.plist" || fail "run.sh took a relative --resources from its own folder ('$out')"
mkdir -p "$scratch/readonly"
chmod a-w "$scratch/readonly"
if [ ! -w "$scratch/readonly" ]; then
  out=$(SKIP_DEPS=1 bash "$runsh" --writable "$scratch/readonly/w" 2>&1 >/dev/null)
  got=$?
  [ "$got" = 2 ] && [ "$(echo "$out" | wc -l)" = 1 ] || fail "run.sh with a read-only writable folder gave $got ('$out')"
fi
chmod u+w "$scratch/readonly"
# A corrupt shipped configuration is refused as a corrupt --config is.
mkdir -p "$scratch/badres/configs"
echo "<plist><dict>" >"$scratch/badres/configs/gameconfig.plist"
expect 2 --seconds 1 --resources "$scratch/badres"

# Standard output's reader gone (`| head`): the run ends itself and the remembered accounts that a
# guest's run set aside are put back.
mkdir -p "$scratch/piped"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<userDefaultRoot version="1">\n    <entry key="qv_account_key" type="string" value="100777"/>\n</userDefaultRoot>\n' >"$scratch/piped/UserDefault.xml"
"$prog" --resources "$res" --writable "$scratch/piped" --guest --seconds 20 2>/dev/null | head -n 1 >/dev/null
grep -q 'key="qv_account_key" type="string" value="100777"' "$scratch/piped/UserDefault.xml" ||
  fail "a guest's run whose output was closed lost the remembered accounts"

# run.sh in a tree whose build is already there: a cmake that builds nothing (and notes that it was
# called), the desktop program and the local server themselves.
server="$(dirname "$prog")/server/ddz_server"
if [ -x "$server" ]; then
  tree="$scratch/tree"
  mkdir -p "$tree/scripts" "$tree/build/release/server" "$scratch/bin"
  cp "$runsh" "$tree/scripts/run.sh"
  ln -s "$(cd "$res" && pwd)" "$tree/Resources"
  ln -s "$(cd "$(dirname "$prog")" && pwd)/$(basename "$prog")" "$tree/build/release/ddz_desktop"
  ln -s "$(cd "$(dirname "$server")" && pwd)/ddz_server" "$tree/build/release/server/ddz_server"
  printf '#!/bin/sh\necho "$*" >>"%s"\n' "$scratch/cmake-calls" >"$scratch/bin/cmake"
  chmod +x "$scratch/bin/cmake"
  # A corrupt configuration is refused before anything is built, with the status of a missing one.
  out=$(PATH="$scratch/bin:$PATH" SKIP_DEPS=1 bash "$tree/scripts/run.sh" --resources "$scratch/badres" 2>&1 >/dev/null)
  got=$?
  [ "$got" = 2 ] && [ -n "$out" ] || fail "run.sh with a corrupt configuration gave status $got ('$out'), expected 2"
  [ -e "$scratch/cmake-calls" ] && fail "run.sh built before it refused a corrupt configuration"
  # The version is printed by the built program, with no server started for it.
  out=$(PATH="$scratch/bin:$PATH" SKIP_DEPS=1 bash "$tree/scripts/run.sh" --version 2>&1)
  got=$?
  [ "$got" = 0 ] && [ "$(echo "$out" | tail -n 1)" = "$("$prog" --version)" ] || fail "run.sh --version gave status $got and '$out'"
  echo "$out" | grep -q "local server" && fail "run.sh --version started a server: '$out'"
  # Its output's reader gone (`| head`) during the run: the run ends, with status 1.
  { PATH="$scratch/bin:$PATH" SKIP_DEPS=1 bash "$tree/scripts/run.sh" --hands 1 --seconds 60 \
    --writable "$scratch/headed" 2>/dev/null; echo $? >"$scratch/status"; } | grep -m 1 "^scene LogoScene" >/dev/null
  got=$(cat "$scratch/status")
  [ "$got" = 1 ] || fail "run.sh whose output was closed gave status $got, expected 1"
  # Stopped by a signal once logged on (kill, timeout): the run ends at once as at Ctrl-C, with its
  # last line and status 1, and the new guest is not left among the remembered accounts, which are
  # put back as they were (none, or those of earlier runs).
  for before in "" 100777; do
    w="$scratch/guest-$before"
    mkdir -p "$w"
    if [ -n "$before" ]; then
      printf '<?xml version="1.0" encoding="UTF-8"?>\n<userDefaultRoot version="1">\n    <entry key="qv_account_key" type="string" value="%s"/>\n</userDefaultRoot>\n' "$before" >"$w/UserDefault.xml"
    fi
    PATH="$scratch/bin:$PATH" SKIP_DEPS=1 bash "$tree/scripts/run.sh" --hands 1 --seconds 90 --writable "$w" >"$scratch/out" 2>&1 &
    runpid=$!
    for _ in $(seq 300); do
      grep -q "^logged on as" "$scratch/out" && break
      sleep 0.1
    done
    grep -q "^logged on as" "$scratch/out" || fail "run.sh did not log on within 30 s: $(tail -n 3 "$scratch/out")"
    kill -TERM "$runpid"
    wait "$runpid"
    got=$?
    [ "$got" = 1 ] || fail "run.sh stopped by a signal gave status $got, expected 1"
    grep -q "stopped before: interrupted" "$scratch/out" || fail "run.sh stopped by a signal did not end the run: $(tail -n 3 "$scratch/out")"
    [ "$(tail -n 1 "$scratch/out")" = "local server stopped" ] || fail "run.sh stopped by a signal left the server: $(tail -n 1 "$scratch/out")"
    after=$(sed -n 's/.*key="qv_account_key" type="string" value="\([^"]*\)".*/\1/p' "$w/UserDefault.xml")
    [ "$after" = "$before" ] || fail "the remembered accounts were '$before' before a guest's run and '$after' after it"
  done
fi
rm -rf "$scratch"
exit $failed
