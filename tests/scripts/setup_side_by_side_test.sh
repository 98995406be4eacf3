#!/usr/bin/env bash
# Two `scripts/luvo.sh` commands started side by side on a fresh machine both set it up and go on:
# apt refuses a second run while the first holds its package lists, so the set-ups take turns and
# the later one finds the packages in place. apt is a stand-in with that lock; the script runs
# from a copy of the checkout, and the build and the program are stubbed.
# Argument: the source folder.
set -euo pipefail
root=$1

. "$(dirname "$0")/stub_setup.sh"
stubbed_temp_folder
# Nothing is installed until an apt install has ended.
cat >"$tmp/bin/dpkg-query" <<STUB
#!/bin/sh
if [ -e "$tmp/installed" ]; then echo installed; else echo not-installed; fi
STUB
# apt with its lock: a second apt run while one runs fails at once, as apt-get update does.
cat >"$tmp/bin/apt-get" <<STUB
#!/bin/sh
if ! mkdir "$tmp/apt-lock" 2>/dev/null; then
  echo "E: Could not get lock $tmp/apt-lock" >&2
  echo "refused" >>"$tmp/apt.log"
  exit 100
fi
echo "\$*" >>"$tmp/apt.log"
sleep 2
case " \$* " in *" install "*) touch "$tmp/installed" ;; esac
rmdir "$tmp/apt-lock"
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin/dpkg-query" "$tmp/bin/apt-get" "$tmp/bin/sudo"
checkout="$tmp/checkout"
scripts_checkout "$root" "$checkout"
printf '#!/bin/sh\nexit 0\n' >"$checkout/build/app/luvo"
chmod +x "$checkout/build/app/luvo"

start() {
  env PATH="$tmp/bin:$PATH" TMPDIR="$tmp" DISPLAY=:99 LUVO_WORK_DIR="$tmp/work$1" \
    "$checkout/scripts/luvo.sh" run >"$tmp/out$1" 2>&1
}
status1=0 status2=0
start 1 & first=$!
start 2 & second=$!
wait "$first" || status1=$?
wait "$second" || status2=$?

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
((status1 == 0)) || fail "the first command ended with status $status1"
((status2 == 0)) || fail "the second command ended with status $status2"
! grep -q refused "$tmp/apt.log" || fail "an apt run met the other's lock"
installs=$(grep -c " install " "$tmp/apt.log" || true)
((installs == 1)) || fail "$installs installs, expected one: the later set-up finds the packages"
if [ "$failures" -gt 0 ]; then
  for n in 1 2; do echo "command $n:"; sed 's/^/  | /' "$tmp/out$n"; done
  echo "apt:"; sed 's/^/  | /' "$tmp/apt.log"
  exit 1
fi
echo "both set-ups ended well, one after the other"
