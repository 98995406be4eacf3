# shellcheck shell=bash
# Sourced by scripts/luvo.sh (and its test): the working folder of the program.

# The sample wing and grid files, under the names the file windows propose, and a configuration
# of the supersonic method, whose file dialog lists every "*.cfg".
LUVO_SAMPLE_NAMES=(grid.fdt grid.fde grid.fdw grid.fdp doppelkeil.cfg)

# Creates the working folder $1 when it is missing and then puts the samples of folder $2 into
# it, so that "&Starten" of every file window has a file to read on a new machine. A folder that
# was there already is the user's: nothing is added to it. No file is ever written over.
make_work_folder() {
  local work=$1 samples=$2 name put=()
  [ -d "$work" ] && return 0
  mkdir -p -- "$work" || return 1
  for name in "${LUVO_SAMPLE_NAMES[@]}"; do
    if [ -f "$samples/$name" ] && ! [ -e "$work/$name" ] && ! [ -L "$work/$name" ]; then
      cp -- "$samples/$name" "$work/$name" || return 1
      put+=("$name")
    fi
  done
  if ((${#put[@]})); then
    echo "Created $work with the sample wing and grid files ${put[*]} (see samples/ and the README)."
  fi
}
