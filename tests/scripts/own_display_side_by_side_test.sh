#!/bin/sh
# Virtual X servers started side by side: each command reaches a server of its own (not another's,
# whose key it lacks or whose windows it would meet). Every command watches its server's root
# window (the watch also keeps the server from resetting), marks it, and sees its own mark and no
# other there.
#   own_display_side_by_side_test.sh CHECKOUT [SERVER_SCRIPT]
root="$1"
server="${2:-$root/scripts/on_own_display.sh}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
check='xprop -root -spy WM_NAME >"$2" & spy=$!
       sleep 1 && xprop -root -f WM_NAME 8s -set WM_NAME "run$1" && sleep 1
       kill $spy
       grep -q "\"run$1\"" "$2" && ! grep "\"run" "$2" | grep -qv "\"run$1\""'
k=0
while [ "$k" -lt 12 ]; do
  k=$((k + 1))
  (sh "$server" 800x600 sh -c "$check" _ "$k" "$tmp/$k.seen" >"$tmp/$k.out" 2>&1 ||
    echo "$k" >>"$tmp/failed") &
done
wait
if [ -s "$tmp/failed" ]; then
  for k in $(cat "$tmp/failed"); do
    echo "run $k did not find its own server:" >&2
    cat "$tmp/$k.out" "$tmp/$k.seen" >&2
  done
  exit 1
fi
