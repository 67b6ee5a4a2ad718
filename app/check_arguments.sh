#!/bin/sh
# Every refused argument ends the desktop program at once with status 2 and a message; --help goes
# to standard output with status 0. Usage: check_arguments.sh PROGRAM RESOURCES
prog=$1
res=$2
failed=0
expect() {
  want=$1
  shift
  out=$("$prog" "$@" 2>&1 >/dev/null)
  got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $* gave status $got, expected $want"
    failed=1
  elif [ "$want" = 2 ] && [ -z "$out" ]; then
    echo "FAIL: $* gave no message"
    failed=1
  fi
}
for v in abc -1 nan 2x 0 inf ""; do
  expect 2 --seconds "$v" --resources "$res"
done
for v in abc -1 2x 0 1.5; do
  expect 2 --frames "$v" --resources "$res"
done
empty=$(mktemp -d)
expect 2 --seconds 1 --resources "$empty"
"$prog" --resources "$empty" --seconds 1 2>&1 | grep -q "$empty/configs/gameconfig.plist" || {
  echo "FAIL: the missing configuration's path is not named"
  failed=1
}
rmdir "$empty"
help=$("$prog" --help 2>/dev/null)
[ $? = 0 ] && echo "$help" | grep -q -- "--seconds" || {
  echo "FAIL: --help does not print the options to standard output"
  failed=1
}
exit $failed
