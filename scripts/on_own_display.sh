#!/bin/sh
# Runs a command on a virtual X server of its own with the screen given first, and ends the server
# afterwards:
#   on_own_display.sh 1280x1024 gui_tests --gtest_filter=...
# The server picks a free display number itself and reports it once it accepts connections:
# servers started side by side (by the tests, or by two test commands) never meet on one number,
# which xvfb-run's own choice of a number does not promise.
screen="$1"
shift
fifo_dir=$(mktemp -d "${TMPDIR:-/tmp}/luvo-display.XXXXXX") || exit 1
mkfifo "$fifo_dir/number" || { rm -rf "$fifo_dir"; exit 1; }
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fifo_dir/number" >/dev/null 2>&1 &
server=$!
number=$(head -n 1 "$fifo_dir/number")
rm -rf "$fifo_dir"
if [ -z "$number" ]; then
  echo "No virtual X server could be started (Xvfb)." >&2
  wait "$server" 2>/dev/null
  exit 1
fi
# In the background, so that a stop (a test's time-out, Ctrl+C) is handled at once and leaves no
# server behind: the shell waits for a foreground command before it runs its traps.
DISPLAY=":$number" "$@" &
command=$!
trap 'kill "$command" "$server" 2>/dev/null; exit 143' INT TERM HUP
wait "$command"
rc=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$rc"
