#!/usr/bin/env bash
# `scripts/luvo.sh run` without a display starts the program on a virtual X display and reports
# success only when the program's own main window was shown and photographed while the program
# still ran; otherwise it says why and ends with a non-zero status, and no picture is left behind,
# not even one from an earlier run. The script runs from a copy of the checkout whose build holds
# either the real program or a stand-in; installing and building are stubbed.
# Arguments: the source folder and the built program.
set -euo pipefail
root=$1
program=$2

tmp=$(mktemp -d)
cleanup() {
  # A stand-in's own child outlives it.
  if [ -s "$tmp/child.pid" ]; then kill "$(cat "$tmp/child.pid")" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "$0")/stub_setup.sh"
stub_setup_and_build "$tmp/bin"
checkout="$tmp/checkout"
scripts_checkout "$root" "$checkout"
shot="$checkout/build/luvo-main-window.png"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# After the checks of one run: its output, when one of them failed.
show_output_on_failure() {
  if [ "$failures" -gt "$1" ]; then sed 's/^/  | /' "$tmp/out"; fi
}

# Runs the command headless with $1 as the built program; sets status and leaves the output in
# $tmp/out.
run_with() {
  rm -f "$checkout/build/app/luvo"
  ln -s "$1" "$checkout/build/app/luvo"
  status=0
  env -u DISPLAY PATH="$tmp/bin:$PATH" LUVO_WORK_DIR="$tmp/work" \
    "$checkout/scripts/luvo.sh" run >"$tmp/out" 2>&1 || status=$?
}

# A program that fails must not pass, whatever it leaves on the screen: it is started with a
# picture of an earlier run in place, which must go. Each stand-in with the reason the command
# must give.
stand_in() {
  printf '#!/bin/sh\n%s\n' "$2" >"$tmp/$1"
  chmod +x "$tmp/$1"
}
# Ends at once, successfully, leaving a black screen.
stand_in exits "exit 0"
# Ends at once with an error.
stand_in fails "exit 3"
# Starts the real program as a child and ends a little later without a window of its own: the
# child's window has the program's class, but it is not the started program's.
stand_in parent "\"$program\" & echo \$! >\"$tmp/child.pid\"; sleep 4"
for case in "exits|Luvo ended with exit status 0 before it showed its main window" \
            "fails|Luvo ended with exit status 3 before it showed its main window" \
            "parent|Luvo ended with exit status 0 before it showed its main window"; do
  name=${case%%|*}
  reason=${case#*|}
  before=$failures
  printf 'old picture' >"$shot"
  run_with "$tmp/$name"
  [ "$status" -ne 0 ] || fail "$name: status 0"
  grep -qF "$reason" "$tmp/out" || fail "$name: not said: $reason"
  grep -qF "Luvo could not be shown on the virtual display" "$tmp/out" ||
    fail "$name: no failure message"
  ! grep -qF "showed its main window;" "$tmp/out" || fail "$name: reported success"
  [ ! -e "$shot" ] || fail "$name: a picture is left at $shot"
  show_output_on_failure "$before"
  if [ -s "$tmp/child.pid" ]; then
    kill "$(cat "$tmp/child.pid")" 2>/dev/null || true
    rm -f "$tmp/child.pid"
  fi
done

# The real program: success, and the picture is its main window of 420 by 380 pixels, not the
# screen of 1280 by 1024.
before=$failures
printf 'old picture' >"$shot"
run_with "$program"
[ "$status" -eq 0 ] || fail "the real program: status $status"
grep -qF "Luvo started and showed its main window; screenshot saved as $shot" "$tmp/out" ||
  fail "the real program: no success message"
size=$(identify -format '%w %h' "$shot" 2>&1 || true)
[ "$size" = "420 380" ] || fail "the real program: picture of size $size, expected 420 380"
show_output_on_failure "$before"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "run without a display reports what happened"
