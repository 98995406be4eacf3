#!/usr/bin/env bash
# `scripts/luvo.sh run` without a display waits a minute of wall time for the main window, however
# long each look for it takes on a busy machine: a program that never shows a window, with every
# look taking a second, is given up after about 60 seconds, not after so many looks. The script
# runs from a copy of the checkout; installing and building are stubbed.
# Argument: the source folder.
set -euo pipefail
root=$1

. "$(dirname "$0")/stub_setup.sh"
stubbed_temp_folder
# A look for the window that takes a second and finds none.
printf '#!/bin/sh\nsleep 1\n' >"$tmp/bin/xdotool"
chmod +x "$tmp/bin/xdotool"
checkout="$tmp/checkout"
scripts_checkout "$root" "$checkout"
# Runs on and shows nothing.
printf '#!/bin/sh\nexec sleep 600\n' >"$checkout/build/app/luvo"
chmod +x "$checkout/build/app/luvo"

status=0
start=$SECONDS
env -u DISPLAY PATH="$tmp/bin:$PATH" LUVO_WORK_DIR="$tmp/work" \
  "$checkout/scripts/luvo.sh" run >"$tmp/out" 2>&1 || status=$?
elapsed=$((SECONDS - start))

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
[ "$status" -ne 0 ] || fail "status 0"
grep -qF "Luvo showed no main window within 60 seconds." "$tmp/out" || fail "no reason given"
# The virtual display's start and the last look come on top of the minute.
((elapsed >= 59)) || fail "gave up after $elapsed s, before the minute was over"
((elapsed <= 150)) || fail "gave up only after $elapsed s"
if [ "$failures" -gt 0 ]; then
  sed 's/^/  | /' "$tmp/out"
  exit 1
fi
echo "run gave up after $elapsed s"
