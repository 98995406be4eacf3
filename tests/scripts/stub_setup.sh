# shellcheck shell=bash
# Sourced by the tests of scripts/luvo.sh, which run on a finished build: puts commands that stand
# in for the set-up and the build into the folder given. Run the script with that folder first on
# PATH.
stub_setup_and_build() {
  mkdir -p "$1"
  printf '#!/bin/sh\necho installed\n' >"$1/dpkg-query"
  printf '#!/bin/sh\nexit 0\n' >"$1/cmake"
  printf '#!/bin/sh\necho de_DE.utf8\n' >"$1/locale"
  chmod +x "$1/dpkg-query" "$1/cmake" "$1/locale"
}

# A copy of the checkout in folder $2 with the scripts of the checkout $1 and an empty build/app,
# where a test puts the program it starts.
scripts_checkout() {
  mkdir -p "$2/scripts" "$2/build/app"
  cp "$1/scripts/luvo.sh" "$1/scripts/work_folder.sh" "$1/scripts/on_own_display.sh" "$2/scripts/"
}

# A temporary folder $tmp, removed when the test ends, with the stand-ins in $tmp/bin.
stubbed_temp_folder() {
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  stub_setup_and_build "$tmp/bin"
}
