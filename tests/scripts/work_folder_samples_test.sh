#!/usr/bin/env bash
# The working folder that `scripts/luvo.sh run` creates gets the sample files under
# the names the file windows propose; a folder that is there already is left as it is, and no
# file of the user's is written over. The function of the run command, without the program.
# Argument: the source folder.
set -euo pipefail
root=$1
. "$root/scripts/work_folder.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

names=(grid.fdt grid.fde grid.fdw grid.fdp doppelkeil.cfg)

# A new folder, two levels deep and with a blank in its name: every sample, byte for byte.
new="$tmp/home/mein Luvo/neu"
make_work_folder "$new" "$root/samples" >"$tmp/out" || fail "the new folder could not be made"
[ -d "$new" ] || fail "no folder $new"
for name in "${names[@]}"; do
  [ -s "$root/samples/$name" ] || fail "the checkout has no sample $name"
  cmp -s "$root/samples/$name" "$new/$name" || fail "$name in the new folder is not the sample"
done
grep -qF "$new" "$tmp/out" || fail "the new folder with its samples is not named: $(cat "$tmp/out")"

# A folder of the user's, with a wing file of its own under a sample's name and a link under
# another: both stay as they were, and no sample joins them.
own="$tmp/eigener Ordner"
mkdir -p "$own"
printf 'Mein Fluegel\n#b 12.5\n#dc 0.9\r\n' >"$own/grid.fdt"
ln -s "$tmp/nirgends" "$own/grid.fdp"
cp "$own/grid.fdt" "$tmp/before"
make_work_folder "$own" "$root/samples" >"$tmp/out" || fail "the existing folder was refused"
cmp -s "$tmp/before" "$own/grid.fdt" || fail "the user's grid.fdt was changed"
[ "$(readlink "$own/grid.fdp")" = "$tmp/nirgends" ] || fail "the user's link grid.fdp was changed"
for name in grid.fde grid.fdw doppelkeil.cfg; do
  [ -e "$own/$name" ] && fail "$name was added to a folder that was there already"
done
[ -s "$tmp/out" ] && fail "samples reported for an existing folder: $(cat "$tmp/out")"

# A path that is a file, not a folder: refused, the file untouched.
printf 'kein Ordner' >"$tmp/datei"
if make_work_folder "$tmp/datei" "$root/samples" 2>/dev/null; then
  fail "a file was taken as the working folder"
fi
[ "$(cat "$tmp/datei")" = "kein Ordner" ] || fail "the file in the folder's place was changed"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "a new working folder gets the samples, an existing one is left alone"
